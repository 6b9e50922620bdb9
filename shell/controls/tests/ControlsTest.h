// The fixture of the control tests: the one application, scripted dialogs,
// today fixed in 2008, and a small active window holding the control under
// test and a plain edit to leave it for.
#pragma once

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "shell/tests/QtTestApp.h"
#include "validation/rules/RuleClock.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace zm::test {

class TControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApp();
    Dialogs.Shown.clear();
    Dialogs.Script.clear();
    Dialogs.Beeps = 0;
    SetDialogService(&Dialogs);
    Form = std::make_unique<QWidget>();
    Form->resize(320, 140);
    Layout = new QVBoxLayout(Form.get());
    Other = new QLineEdit(Form.get());
    Other->setObjectName("other");
    Layout->addWidget(Other);
  }
  void TearDown() override {
    Form.reset();
    SetDialogService(nullptr);
  }

  // Adds a control to the window (before the plain edit).
  template <class T>
  T *Add() {
    auto *control = new T(Form.get());
    Layout->insertWidget(Layout->count() - 1, control);
    return control;
  }
  void ShowForm() {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }
  // Moves the focus into a widget and out to the plain edit.
  void Enter(QWidget *w) { w->setFocus(Qt::TabFocusReason); }
  void Leave() { Other->setFocus(Qt::TabFocusReason); }

  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto &shown : Dialogs.Shown) texts.push_back(shown.Text);
    return texts;
  }

  TScriptedDialogService Dialogs;
  TScopedToday FixedToday{EncodeDate(2008, 3, 15)};
  std::unique_ptr<QWidget> Form;
  QVBoxLayout *Layout = nullptr;
  QLineEdit *Other = nullptr;
};

}  // namespace zm::test
