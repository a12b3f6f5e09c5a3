#pragma once
// The request routine the two HTTP fetchers share: one GET, progress once per
// frame while it runs (the first report inside the call that starts it), and
// then the reply, or nothing on a network error, an error status, an empty
// body or a body that holds "<!DOCTYPE" (an HTML page: a captive portal or an
// error page, never the text or image the caller asked for).
#include <functional>
#include <optional>
#include <string>

#include <engine/routine/Routine.h>
#include <engine/services/IHttpClient.h>

namespace http_fetch {

using ProcessCallback = std::function<void(float)>;
using ResponseCallback = std::function<void(std::optional<engine::HttpResponse>)>;

// Whether a finished request's reply may go to the caller.
bool IsUsable(const engine::HttpRequest& request);

engine::Routine IEDownload(engine::IHttpClient& client, std::string url, ProcessCallback onProcess,
                           ResponseCallback callBack);

}  // namespace http_fetch
