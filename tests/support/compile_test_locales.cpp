// SPDX-License-Identifier: MIT
// The suite's fixture: compiles the tests' locales once into the folder named, for LOCPATH.
#include <cstdio>

#include "support/private_locale.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  if (!testing_support::CompileTestLocales(argv[1])) {
    std::fprintf(stderr, "localedef could not build the test locales (package locales)\n");
    return 1;
  }
  return 0;
}
