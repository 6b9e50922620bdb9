// The fixture of the module's widget tests: the one application, a private
// home, scripted dialogs, and no start-up parameters left by an earlier test.
#pragma once

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "shell/settings/StartupParameters.h"
#include "shell/tests/QtTestApp.h"
#include "shell/tests/ShellTestSupport.h"

namespace zm::test {

class TModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApp();
    SetDialogService(&Dialogs);
    SetStartupParameters({});
  }
  void TearDown() override {
    SetDialogService(nullptr);
    SetStartupParameters({});
  }

  TTestHome Home;
  TScriptedDialogService Dialogs;
};

}  // namespace zm::test
