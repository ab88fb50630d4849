// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "planner/plan_picture.h"

namespace cli {

enum class PlotFormat { kSvg, kPdf, kPng };

// The format a file's name asks for by its extension (.svg, .pdf, .png, in any case); SVG for
// "-", standard output. nullopt for any other name.
std::optional<PlotFormat> PlotFormatOf(const std::string& path);

// False where the program was built without cairo, which draws the files.
bool PlotsAvailable();

// Raised by PlotBytes where cairo cannot be loaded at run time.
class PlotsUnavailable : public std::runtime_error {
 public:
  PlotsUnavailable() : std::runtime_error("--plot недоступен: не найдена библиотека cairo") {}
};

// The pictures drawn with cairo into one page of the format: the plane and the loads for two
// products, the loads alone for more.
std::string PlotBytes(const planner::PlanPicture& picture, PlotFormat format);

}  // namespace cli
