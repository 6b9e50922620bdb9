// A table of rule cases: each case calls one rule routine with its inputs and
// names the exact message it must append (empty: the rule passes).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zm::test {

struct TRuleCase {
  std::string Name;
  std::function<bool(std::string &Messages, bool AddLineBreak)> Run;
  std::string Expected;  // the exact message; empty when the rule passes
};

// Binds a rule routine to its inputs; the case adds Messages and AddLineBreak.
// V, Two and Three name the arity at the call site.
template <auto Rule, typename... Inputs>
auto Call(Inputs... In) {
  return [=](std::string &M, bool L) { return Rule(In..., M, L); };
}
template <auto Rule, typename A>
auto V(A Value) {
  return Call<Rule>(Value);
}
template <auto Rule, typename A, typename B>
auto Two(A First, B Second) {
  return Call<Rule>(First, Second);
}
template <auto Rule, typename A, typename B, typename C>
auto Three(A First, B Second, C Third) {
  return Call<Rule>(First, Second, Third);
}

// Runs every case twice: without a line break, and with one, which must add
// exactly one carriage return after a message and nothing after a pass. Text
// already in Messages is kept.
inline void RunRuleCases(const std::vector<TRuleCase> &Cases) {
  for (const TRuleCase &c : Cases) {
    SCOPED_TRACE(c.Name);
    std::string messages;
    EXPECT_EQ(c.Run(messages, false), !c.Expected.empty());
    EXPECT_EQ(messages, c.Expected);

    std::string withBreak = "earlier|";
    EXPECT_EQ(c.Run(withBreak, true), !c.Expected.empty());
    EXPECT_EQ(withBreak, c.Expected.empty() ? "earlier|" : "earlier|" + c.Expected + "\r");
  }
}

}  // namespace zm::test
