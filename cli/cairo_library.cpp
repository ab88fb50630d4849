// SPDX-License-Identifier: MIT
#include "cli/cairo_library.h"

#include <dlfcn.h>

#include <memory>

namespace cli {

// Fills a table of function pointers from a library opened at run time, all or nothing; one table
// then serves every Cairo() call.
const CairoLibrary* LoadCairo(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  auto library = std::make_unique<CairoLibrary>();
  bool complete = true;
// decltype takes each pointer's type from cairo's headers; one missing symbol leaves complete
// false for good.
#define PRODPLAN_CAIRO_RESOLVE(name)                                         \
  library->name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  complete = complete && library->name != nullptr;
  PRODPLAN_CAIRO_FUNCTIONS(PRODPLAN_CAIRO_RESOLVE)
#undef PRODPLAN_CAIRO_RESOLVE
  if (!complete) {
    dlclose(handle);
    return nullptr;
  }
  return library.release();  // kept with the library for the rest of the run
}

const CairoLibrary* Cairo() {
  // Initialised once, even under concurrent first calls; a null result is kept too, so a failed
  // load isn't retried.
  static const CairoLibrary* const library = LoadCairo("libcairo.so.2");
  return library;
}

}  // namespace cli
