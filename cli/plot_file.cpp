// SPDX-License-Identifier: MIT
#include "cli/plot_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#ifdef PRODPLAN_HAVE_CAIRO
#include "cli/cairo_library.h"
#include "planner/picture_layout.h"
#endif

namespace cli {

// Turns a plan picture into the bytes of an SVG, PDF or PNG page through cairo. PlotBytes first
// measures the picture's height on a scratch surface, then creates the real surface at that size
// and has Draw run the layout over it. Both passes use a CairoCanvas with the same font and
// kWidth, so the measured height fits what is drawn. SVG and PDF stream into the result string
// through Append; the PNG is encoded from the image after drawing. Without cairo compiled in, the
// format lookup still works, but PlotBytes throws.
std::optional<PlotFormat> PlotFormatOf(const std::string& path) {
  if (path == "-") return PlotFormat::kSvg;
  const std::size_t dot = path.rfind('.');
  // A slash after the last dot puts the dot in a folder's name: "out.d/plan" has no extension.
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

// The drawing's width without margins: the page is 720 + 2 * 18 = 756 wide.
constexpr double kWidth = 720;  // points; the PNG has as many pixels
constexpr double kMargin = 18;
constexpr double kFontSize = 11;

// Fixed colours on white, each mark also told apart by its shape, pattern or label.
void SetInk(const CairoLibrary& c, cairo_t* cr, planner::Ink ink, double opacity) {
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
  c.cairo_set_source_rgba(cr, r, g, b, opacity);
}

// Borrows the library and the context, which must outlive it; the constructor sets the font that
// both measuring and drawing rely on.
class CairoCanvas final : public planner::PictureCanvas {
 public:
  CairoCanvas(const CairoLibrary& library, cairo_t* cr) : c(library), cr_(cr) {
    c.cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    c.cairo_set_font_size(cr_, kFontSize);
  }
  void FillPolygon(const std::vector<planner::CanvasPoint>& points, planner::Ink ink,
                   double opacity) override {
    if (points.size() < 3) return;
    // Drops the current point that shown text leaves behind; otherwise the first cairo_line_to
    // would draw an edge from there.
    c.cairo_new_path(cr_);
    for (const planner::CanvasPoint& p : points) c.cairo_line_to(cr_, p.x, p.y);
    c.cairo_close_path(cr_);
    SetInk(c, cr_, ink, opacity);
    c.cairo_fill(cr_);
  }
  void StrokeLine(planner::CanvasPoint from, planner::CanvasPoint to, planner::Ink ink,
                  double width, bool dashed) override {
    const double dash[] = {6, 4};
    // The dash pattern stays set in the context, so a solid line has to reset it with a count of
    // 0.
    c.cairo_set_dash(cr_, dash, dashed ? 2 : 0, 0);
    c.cairo_set_line_width(cr_, width);
    SetInk(c, cr_, ink, 1);
    c.cairo_move_to(cr_, from.x, from.y);
    c.cairo_line_to(cr_, to.x, to.y);
    c.cairo_stroke(cr_);
  }
  void Text(planner::CanvasPoint at, const std::string& text, double anchor,
            planner::Ink ink) override {
    cairo_font_extents_t font;
    c.cairo_font_extents(cr_, &font);
    SetInk(c, cr_, ink, 1);
    // Anchor 0 starts the text at at.x, 0.5 centres it and 1 ends it there. Vertically it is
    // centred on at.y: with ascent 10 and descent 3 the baseline lies 3.5 below.
    c.cairo_move_to(cr_, at.x - anchor * TextWidth(text), at.y + (font.ascent - font.descent) / 2);
    c.cairo_show_text(cr_, text.c_str());
  }
  double TextWidth(const std::string& text) override {
    cairo_text_extents_t extents;
    c.cairo_text_extents(cr_, text.c_str(), &extents);
    // The advance, unlike the inked width, counts leading and trailing spaces.
    return extents.x_advance;
  }
  double LineHeight() override {
    cairo_font_extents_t font;
    c.cairo_font_extents(cr_, &font);
    return font.height;
  }

 private:
  const CairoLibrary& c;
  cairo_t* cr_;
};

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// A cairo context keeps its first error and ignores later drawing, so one status check at the end
// covers every call.
void Draw(const CairoLibrary& c, cairo_surface_t* surface, const planner::PlanPicture& picture,
          double height) {
  cairo_t* cr = c.cairo_create(surface);
  c.cairo_set_source_rgb(cr, 1, 1, 1);
  c.cairo_rectangle(cr, 0, 0, kWidth + 2 * kMargin, height + 2 * kMargin);
  c.cairo_fill(cr);
  // Comes after the background fill, which must cover the margins too; the layout then draws from
  // (0, 0) inside them.
  c.cairo_translate(cr, kMargin, kMargin);
  CairoCanvas canvas(c, cr);
  planner::DrawPlanPicture(picture, canvas, kWidth);
  const cairo_status_t status = c.cairo_status(cr);
  c.cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(c.cairo_status_to_string(status));
}

}  // namespace

// Tells only that cairo support is compiled in; PlotBytes can still throw PlotsUnavailable.
bool PlotsAvailable() {
  return true;
}

std::string PlotBytes(const planner::PlanPicture& picture, PlotFormat format) {
  const CairoLibrary* library = Cairo();
  if (library == nullptr) throw PlotsUnavailable();
  const CairoLibrary& c = *library;
  // The height depends on the fonts' measures: a scratch surface lends them.
  cairo_surface_t* scratch = c.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* measure = c.cairo_create(scratch);
  CairoCanvas metrics(c, measure);
  const double height = planner::PlanPictureHeight(picture, metrics, kWidth);
  c.cairo_destroy(measure);
  c.cairo_surface_destroy(scratch);

  const double page_width = kWidth + 2 * kMargin, page_height = height + 2 * kMargin;
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  switch (format) {
    case PlotFormat::kSvg:
      surface = c.cairo_svg_surface_create_for_stream(Append, &bytes, page_width, page_height);
      break;
    case PlotFormat::kPdf:
      surface = c.cairo_pdf_surface_create_for_stream(Append, &bytes, page_width, page_height);
      break;
    case PlotFormat::kPng:
      // Pixels are whole, so the height rounds up to keep the last row: 300.2 becomes 301.
      surface = c.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(page_width),
                                             static_cast<int>(std::ceil(page_height)));
      break;
  }
  try {
    Draw(c, surface, picture, height);
  } catch (...) {
    c.cairo_surface_destroy(surface);
    throw;
  }
  if (format == PlotFormat::kPng) c.cairo_surface_write_to_png_stream(surface, Append, &bytes);
  // Finishing writes the rest of an SVG or PDF into bytes, so it must precede both the status
  // check and the return.
  c.cairo_surface_finish(surface);
  const cairo_status_t status = c.cairo_surface_status(surface);
  c.cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(c.cairo_status_to_string(status));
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
