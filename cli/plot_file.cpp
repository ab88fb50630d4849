// SPDX-License-Identifier: MIT
#include "cli/plot_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#ifdef PRODPLAN_HAVE_CAIRO
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include "planner/picture_layout.h"
#endif

namespace cli {

// Picks a picture format from a file name and renders a plan picture into bytes in memory with
// cairo. PlotBytes first measures the picture on a scratch surface, then draws it on a page of
// that height; both passes use the same canvas class, font and width, so the measured height holds
// for the drawing. SVG and PDF stream into the result as cairo emits them, while PNG is encoded
// from the finished pixels. Without cairo PlotBytes only throws, so PlotsAvailable has to be asked
// first.
std::optional<PlotFormat> PlotFormatOf(const std::string& path) {
  if (path == "-") return PlotFormat::kSvg;
  const std::size_t dot = path.rfind('.');
  // A slash after the last dot means that the dot belongs to a directory: "out.d/plot" has no
  // extension.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes of a non-ASCII name can be.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "svg") return PlotFormat::kSvg;
  if (extension == "pdf") return PlotFormat::kPdf;
  if (extension == "png") return PlotFormat::kPng;
  return std::nullopt;
}

#ifdef PRODPLAN_HAVE_CAIRO

namespace {

constexpr double kWidth = 720;  // points; the PNG has as many pixels
constexpr double kMargin = 18;
constexpr double kFontSize = 11;

// Fixed colours on white, each mark also told apart by its shape, pattern or label.
void SetInk(cairo_t* cr, planner::Ink ink, double opacity) {
  double r = 0.13, g = 0.13, b = 0.13;
  switch (ink) {
    case planner::Ink::kText:
      break;
    case planner::Ink::kMuted:
      r = g = b = 0.45;
      break;
    case planner::Ink::kRegion:
      r = 0.23, g = 0.48, b = 0.84;
      break;
    case planner::Ink::kPlan:
      r = 0.18, g = 0.43, b = 0.64;
      break;
    case planner::Ink::kBest:
      r = 0.88, g = 0.54, b = 0.0;
      break;
    case planner::Ink::kLimit:
      r = 0.75, g = 0.22, b = 0.17;
      break;
  }
  cairo_set_source_rgba(cr, r, g, b, opacity);
}

class CairoCanvas final : public planner::PictureCanvas {
 public:
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, kFontSize);
  }
  void FillPolygon(const std::vector<planner::CanvasPoint>& points, planner::Ink ink,
                   double opacity) override {
    if (points.size() < 3) return;
    // With the path emptied there is no current point, so the first cairo_line_to below acts as a
    // move.
    cairo_new_path(cr_);
    for (const planner::CanvasPoint& p : points) cairo_line_to(cr_, p.x, p.y);
    cairo_close_path(cr_);
    SetInk(cr_, ink, opacity);
    cairo_fill(cr_);
  }
  void StrokeLine(planner::CanvasPoint from, planner::CanvasPoint to, planner::Ink ink,
                  double width, bool dashed) override {
    const double dash[] = {6, 4};
    // The dash pattern stays in the context between calls, so every line sets it; a count of 0
    // makes the line solid.
    cairo_set_dash(cr_, dash, dashed ? 2 : 0, 0);
    cairo_set_line_width(cr_, width);
    SetInk(cr_, ink, 1);
    cairo_move_to(cr_, from.x, from.y);
    cairo_line_to(cr_, to.x, to.y);
    cairo_stroke(cr_);
  }
  void Text(planner::CanvasPoint at, const std::string& text, double anchor,
            planner::Ink ink) override {
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    SetInk(cr_, ink, 1);
    // anchor is the share of the width left of the point: at 0.5 a text 40 wide starts 20 to the
    // left. The baseline drops by half of ascent minus descent, which centres the line on at.y:
    // with 10 and 3, by 3.5.
    cairo_move_to(cr_, at.x - anchor * TextWidth(text), at.y + (font.ascent - font.descent) / 2);
    cairo_show_text(cr_, text.c_str());
  }
  double TextWidth(const std::string& text) override {
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    // The advance, unlike the inked width, also counts leading and trailing spaces.
    return extents.x_advance;
  }
  double LineHeight() override {
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    return font.height;
  }

 private:
  cairo_t* cr_;
};

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void Draw(cairo_surface_t* surface, const planner::PlanPicture& picture, double height) {
  cairo_t* cr = cairo_create(surface);
  // The background is painted before the translation so that it covers the margins too; a new ARGB
  // image is transparent.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 0, 0, kWidth + 2 * kMargin, height + 2 * kMargin);
  cairo_fill(cr);
  cairo_translate(cr, kMargin, kMargin);
  CairoCanvas canvas(cr);
  planner::DrawPlanPicture(picture, canvas, kWidth);
  // A cairo context keeps its first error and ignores later drawing, so one check after all the
  // calls is enough. It has to be read before the context is destroyed.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

}  // namespace

bool PlotsAvailable() {
  return true;
}

std::string PlotBytes(const planner::PlanPicture& picture, PlotFormat format) {
  // The height depends on the fonts' measures: a scratch surface lends them.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* measure = cairo_create(scratch);
  CairoCanvas metrics(measure);
  const double height = planner::PlanPictureHeight(picture, metrics, kWidth);
  cairo_destroy(measure);
  cairo_surface_destroy(scratch);

  const double page_width = kWidth + 2 * kMargin, page_height = height + 2 * kMargin;
  // The stream surfaces hold a pointer to this string and may append to it until they are
  // finished, so it must outlive them.
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  switch (format) {
    case PlotFormat::kSvg:
      surface = cairo_svg_surface_create_for_stream(Append, &bytes, page_width, page_height);
      break;
    case PlotFormat::kPdf:
      surface = cairo_pdf_surface_create_for_stream(Append, &bytes, page_width, page_height);
      break;
    case PlotFormat::kPng:
      // The width is a whole 720 + 2 * 18 = 756 pixels; the height is rounded up so that a
      // fraction does not cut the bottom edge.
      surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(page_width),
                                           static_cast<int>(std::ceil(page_height)));
      break;
  }
  try {
    Draw(surface, picture, height);
  } catch (...) {
    cairo_surface_destroy(surface);
    throw;
  }
  // The pixels have to be encoded before the surface is finished, since a finished surface can no
  // longer be read.
  if (format == PlotFormat::kPng) cairo_surface_write_to_png_stream(surface, Append, &bytes);
  // Finishing writes out the rest of an SVG or PDF, so the status is taken after it, and before
  // the surface is released.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

#else

bool PlotsAvailable() {
  return false;
}

std::string PlotBytes(const planner::PlanPicture&, PlotFormat) {
  throw std::logic_error("built without cairo");
}

#endif

}  // namespace cli
