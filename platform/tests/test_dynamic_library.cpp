/*
 * Loads a real shared library, calls a routine from it and moves the loaded object, then checks
 * that a process notices its tracer. The tracer test works in a forked child, so the test process
 * itself is never traced.
 */
#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Debugger.h"
#include "platform/DynamicLibrary.h"
#include "platform/tests/TestEnvironment.h"

namespace zm {
namespace {

TEST(DynamicLibrary, LoadsCallsAndUnloads) {
  testing::TTempFolder dir;
  testing::TEnvironment env;
  env.Set("ZM_LAUNCHER_RECORD", dir / "record");

  TDynamicLibrary lib;
  ASSERT_TRUE(lib.Load(ZM_LAUNCHER_LIBRARY)) << lib.ErrorText();
  auto *launch = lib.FindFunction<void(const char *)>("LaunchDocumentManager");
  ASSERT_NE(launch, nullptr);
  launch("123");
  EXPECT_EQ(testing::ReadFile(dir / "record"), "123");
  EXPECT_EQ(lib.FindSymbol("NoSuchRoutine"), nullptr);

  // Moving hands the library over: the source must report itself unloaded, leaving one object to
  // unload it.
  TDynamicLibrary moved = std::move(lib);
  EXPECT_FALSE(lib.IsLoaded());
  EXPECT_TRUE(moved.IsLoaded());
  moved.Unload();
  EXPECT_FALSE(moved.IsLoaded());
  EXPECT_EQ(moved.FindSymbol("LaunchDocumentManager"), nullptr);
}

TEST(DynamicLibrary, AFailedLoadGivesTheLoadersText) {
  TDynamicLibrary lib;
  EXPECT_FALSE(lib.Load("/nonexistent/Quostel.so"));
  EXPECT_NE(lib.ErrorText().find("/nonexistent/Quostel.so"), std::string::npos);
  EXPECT_FALSE(lib.Load(""));
  EXPECT_FALSE(lib.IsLoaded());
}

TEST(Debugger, SeesAnAttachedTracer) {
  // Fails if the tests themselves run under a debugger.
  EXPECT_FALSE(IsDebuggerPresent());
  pid_t child = ::fork();
  // Leaving through _exit skips the exit handlers inherited from the parent. Status 0 means the
  // tracer was seen, 1 that it was missed, 2 that ptrace was refused.
  if (child == 0) {
    // The parent becomes this process's tracer.
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(2);
    ::_exit(IsDebuggerPresent() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "tracing is not allowed here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace zm
