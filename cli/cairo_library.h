// SPDX-License-Identifier: MIT
#pragma once

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

namespace cli {

// The cairo functions that --plot draws with. The program does not link cairo: the library and
// the many it brings are loaded only when a picture is drawn, so that every other run starts as
// fast as a program without them.
// clang-format off
#define PRODPLAN_CAIRO_FUNCTIONS(X) \
  X(cairo_close_path) \
  X(cairo_create) \
  X(cairo_destroy) \
  X(cairo_fill) \
  X(cairo_font_extents) \
  X(cairo_image_surface_create) \
  X(cairo_line_to) \
  X(cairo_move_to) \
  X(cairo_new_path) \
  X(cairo_pdf_surface_create_for_stream) \
  X(cairo_rectangle) \
  X(cairo_select_font_face) \
  X(cairo_set_dash) \
  X(cairo_set_font_size) \
  X(cairo_set_line_width) \
  X(cairo_set_source_rgb) \
  X(cairo_set_source_rgba) \
  X(cairo_show_text) \
  X(cairo_status) \
  X(cairo_status_to_string) \
  X(cairo_stroke) \
  X(cairo_surface_destroy) \
  X(cairo_surface_finish) \
  X(cairo_surface_status) \
  X(cairo_surface_write_to_png_stream) \
  X(cairo_svg_surface_create_for_stream) \
  X(cairo_text_extents) \
  X(cairo_translate)
// clang-format on

struct CairoLibrary {
#define PRODPLAN_CAIRO_POINTER(name) decltype(&::name) name = nullptr;
  PRODPLAN_CAIRO_FUNCTIONS(PRODPLAN_CAIRO_POINTER)
#undef PRODPLAN_CAIRO_POINTER
};

// The library named by its soname, every function found; null where it or one of them is
// missing. The library stays loaded.
const CairoLibrary* LoadCairo(const char* soname);

// libcairo.so.2, loaded on first use; null where it cannot be.
const CairoLibrary* Cairo();

}  // namespace cli
