/*
 * Checks how command line arguments become startup parameters, and that the stored parameters are
 * handed out as copies.
 */
#include "shell/settings/StartupParameters.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

struct ParseCase {
  std::vector<std::string> args;
  std::string returnNo;
  std::string dataDir;
  bool readOnly;
};

TEST(StartupParameters, ParsesTheHubsCommandLine) {
  // Names match in any case but only as a whole, so RETURNS=4 is passed over, and READONLY counts
  // only without a value. The last use of a name wins even when it is empty: DIR=/a followed by
  // DIR= leaves no folder.
  const ParseCase cases[] = {
      {{"RETURN=123", "DIR=c:\\data", "READONLY"}, "123", "c:\\data", true},
      {{"return=5"}, "5", "", false},
      {{"READONLY=1"}, "", "", false},
      {{"RETURN=1", "RETURN=2"}, "2", "", false},
      {{"RETURN="}, "", "", false},
      {{"Dir=/srv/Clients/Data Files", "readonly"}, "", "/srv/Clients/Data Files", true},
      {{"return=abc"}, "ABC", "", false},
      {{"NOISE", "-x", "RETURNS=4", "DIRE=x"}, "", "", false},
      {{"DIR=/a", "DIR="}, "", "", false},
  };
  for (const auto &c : cases) {
    const TStartupParameters p = ParseStartupParameters(c.args);
    SCOPED_TRACE(c.args.front());
    EXPECT_EQ(p.ReturnNo, c.returnNo);
    EXPECT_EQ(p.DataDir, c.dataDir);
    EXPECT_EQ(p.ReadOnly, c.readOnly);
  }
}

TEST(StartupParameters, ReadersGetCopies) {
  SetStartupParameters({"77", "/tmp", true});
  TStartupParameters copy = GetStartupParameters();
  copy.ReturnNo = "1";
  EXPECT_EQ(GetStartupParameters().ReturnNo, "77");
  EXPECT_TRUE(GetStartupParameters().ReadOnly);
  // The parameters are shared by the whole process, so they are emptied for later tests.
  SetStartupParameters({});
}

}  // namespace
}  // namespace zm
