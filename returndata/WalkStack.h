// The stack of a walk through nested lists without recursion. Lists of a
// return nest one or two deep, so the first frames stay in place and only a
// deeper nesting (as a hostile data file may hold) takes memory.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zm {

template <class T, size_t InPlace = 8>
class TWalkStack {
 public:
  bool empty() const { return Size == 0; }
  size_t size() const { return Size; }
  T &back() { return Size <= InPlace ? Local[Size - 1] : More.back(); }
  T &front() { return Local[0]; }
  void push_back(T Frame) {
    if (Size < InPlace)
      Local[Size] = std::move(Frame);
    else
      More.push_back(std::move(Frame));
    ++Size;
  }
  void pop_back() {
    if (Size > InPlace)
      More.pop_back();
    else
      Local[Size - 1] = T();
    --Size;
  }

 private:
  T Local[InPlace]{};
  std::vector<T> More;
  size_t Size = 0;
};

}  // namespace zm
