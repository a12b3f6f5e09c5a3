// treedb: the cloud tree service. One command line starts a node:
//   treedb --listen 127.0.0.1:8640 --store sqlite:/var/lib/treedb/tree.sqlite
//   treedb --listen 0.0.0.0:8640 --store "postgresql:host=db dbname=tree user=treedb"
// The players' tokens are checked with the secret of --secret-file, else of
// $TREEDB_SECRET or $TREEDB_SECRET_FILE; without one the node does not start.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>

#include "TreeService.h"
#include "WriteRules.h"
#include "engine/services/PlayerToken.h"

// Returns 2 for a missing secret, a missing store or a bad listen address, 1 when the store cannot
// be opened or the port cannot be bound, and 0 after a clean stop or a printed token.
int main(int argc, char** argv) {
  CLI::App app{"treedb: the cloud tree service"};
  std::string listen = "127.0.0.1:8640";
  std::string storeSpec;
  std::string secretFile;
  std::string tokenFor;
  treedb::ServiceOptions options;
  app.add_option("--listen", listen, "HOST:PORT to serve on (port 0: any free port, printed at start)");
  app.add_option("--store", storeSpec, "sqlite:FILE or postgresql:CONNINFO");
  app.add_option("--secret-file", secretFile, "File holding the secret of the players' tokens");
  app.add_option("--max-body", options.maxBodyBytes, "Largest request body in bytes")->check(CLI::PositiveNumber);
  app.add_option("--threads", options.threads, "Requests served at once")->check(CLI::Range(1, 1024));
  app.add_option("--print-token", tokenFor,
                 "Print the token of this player id (the operator's id is $operator) and exit");
  CLI11_PARSE(app, argc, argv);

  std::string error;
  auto secret = secretFile.empty() ? engine::PlayerToken::SecretFromEnvironment(&error)
                                   : engine::PlayerToken::SecretFromFile(secretFile, &error);
  if (!secret) {
    std::fprintf(stderr, "treedb: %s\n", error.c_str());
    return 2;
  }
  options.secret = *secret;
  // Signing needs only the secret, so this comes before the store is required.
  if (!tokenFor.empty()) {
    std::printf("%s\n", engine::PlayerToken::Sign(options.secret, tokenFor).c_str());
    return 0;
  }
  if (storeSpec.empty()) {
    std::fprintf(stderr, "treedb: --store is required (sqlite:FILE or postgresql:CONNINFO)\n");
    return 2;
  }
  // The last colon splits host from port, so a host that contains colons stays whole.
  const auto colon = listen.rfind(':');
  int port = -1;
  if (colon != std::string::npos) {
    try {
      // stoi throws on text without a number and on overflow; both become -1 and fail the range
      // test below.
      port = std::stoi(listen.substr(colon + 1));
    } catch (...) {
      port = -1;
    }
  }
  if (colon == std::string::npos || colon == 0 || port < 0 || port > 65535) {
    std::fprintf(stderr, "treedb: --listen takes HOST:PORT\n");
    return 2;
  }
  const std::string host = listen.substr(0, colon);

  std::shared_ptr<treedb::TreeStore> store = treedb::OpenStore(storeSpec, &error);
  if (!store) {
    std::fprintf(stderr, "treedb: %s\n", error.c_str());
    return 1;
  }

  // SIGINT and SIGTERM end the node cleanly: a thread waits for them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Blocked before the service starts, because new threads inherit the mask. A thread with these
  // signals unblocked could take one and end the process before sigwait sees it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the peer has closed then gives an error instead of killing the
  // process.
  std::signal(SIGPIPE, SIG_IGN);

  treedb::TreeService service(store, options);
  const int bound = service.Start(host, port);
  if (bound < 0) {
    std::fprintf(stderr, "treedb: cannot listen on %s\n", listen.c_str());
    return 1;
  }
  // Prints the port actually bound, which differs from the requested one when that was 0.
  std::printf("treedb: serving %s on %s:%d\n", store->Describe().c_str(), host.c_str(), bound);
  // Output to a pipe or file is buffered, so without the flush a supervisor might not see this
  // line.
  std::fflush(stdout);
  int signal = 0;
  // The main thread sleeps here until a stop signal arrives.
  sigwait(&stopSignals, &signal);
  std::printf("treedb: stopping\n");
  service.Stop();
  return 0;
}
