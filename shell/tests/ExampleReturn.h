// The example DI return shipped in examples/: a small claim that passes the
// ELS validation, written through the DI form object.
#pragma once

#include <string>

namespace zm::test {

// Writes the example return to the path; raises on failure.
void WriteExampleReturn(const std::string &fileName);

}  // namespace zm::test
