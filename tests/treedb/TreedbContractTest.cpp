// The cloud tree contract on the treedb service, through the game's HTTP
// client, on both stores.
#include "CloudTreeContract.h"
#include "TreedbTestSupport.h"

namespace engine::testing {

template <treedb::testing::StoreKind Kind>
struct TreedbBackend {
  treedb::testing::StoreUnderTest store{Kind};
  std::unique_ptr<treedb::testing::ServiceUnderTest> service =
      store.Usable() ? std::make_unique<treedb::testing::ServiceUnderTest>(store.Open()) : nullptr;

  // The suite writes wherever it likes, so its clients sign in as the operator.
  std::unique_ptr<ICloudTree> NewClient() {
    return treedb::testing::GameClient(service ? service->Url() : "http://127.0.0.1:9", treedb::WriteRules::kOperator);
  }
  void Idle() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
  std::string Unavailable() const { return store.Unavailable(); }
};

using TreedbSqliteBackend = TreedbBackend<treedb::testing::StoreKind::Sqlite>;
using TreedbPostgresBackend = TreedbBackend<treedb::testing::StoreKind::Postgres>;

INSTANTIATE_TYPED_TEST_SUITE_P(TreedbSqlite, CloudTreeContract, TreedbSqliteBackend);
INSTANTIATE_TYPED_TEST_SUITE_P(TreedbPostgres, CloudTreeContract, TreedbPostgresBackend);

}  // namespace engine::testing
