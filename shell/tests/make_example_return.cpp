// Writes the example DI return: make_example_return <file> [--check]
// With --check, also validates it and lists every finding.
#include <cstdio>
#include <string>

#include "returndata/DIFormFileObject.h"
#include "shell/tests/ExampleReturn.h"
#include "validation/DIFormValidation.h"

// Writes the example return to the given path and, with --check, loads that file back and prints
// its ELS lines and findings. The exit code is 2 without a path and 1 when an exception is raised;
// a return found invalid still gives 0.
int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_example_return <file> [--check]\n");
    return 2;
  }
  try {
    zm::test::WriteExampleReturn(argv[1]);
    if (argc > 2 && std::string(argv[2]) == "--check") {
      auto form = zm::TDIFormFileObject::Create();
      form->FileName = argv[1];
      form->LoadFromFile();
      // ELSLines is filled here, so this must come before the lines are printed and handed to the
      // validation.
      form->BuildELSData();
      for (const auto &line : form->ELSLines) std::printf("%s\n", line.c_str());
      zm::TDIFormValidation validation;
      validation.LoadTagFile(form->ELSLines);
      validation.SetTestReturn(form->GetTestReturn());
      // Set before Validate runs, so that each finding is printed ahead of the verdict.
      validation.SetOnError([](const std::string &code, const std::string &message, const std::string &tag) {
        std::printf("finding %s [%s]: %s\n", code.c_str(), tag.c_str(), message.c_str());
      });
      std::printf("valid: %d\n", validation.Validate() ? 1 : 0);
    }
  } catch (const std::exception &e) {
    std::fprintf(stderr, "make_example_return: %s\n", e.what());
    return 1;
  }
  return 0;
}
