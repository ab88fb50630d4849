// SPDX-License-Identifier: MIT
#include "qt/application.h"

#include <QApplication>
#include <QFileInfo>
#include <stdexcept>

#include "qt/form.h"
#include "qt/message_box.h"
#include "qt/qt_translations.h"
#include "runtime/decimal_separator.h"
#include "runtime/error_box_text.h"
#include "runtime/exceptions.h"

// Takes a program from start to end: Initialize makes the QApplication, Adopt lays out each form,
// Run blocks in the event loop, and Finalize tears down. Initialize comes before the first form,
// since a widget needs a QApplication.
TApplication* Application = nullptr;

TApplication::TApplication() {
  Application = this;
}

TApplication::~TApplication() {
  Finalize();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize(int& argc, char** argv) {
  // Where an instance already exists, app_ stays empty and Finalize leaves that instance alone.
  if (QApplication::instance() == nullptr) {
    app_ = std::make_unique<QApplication>(argc, argv);
    LoadQtTranslations(*app_);
  }
  platform::LoadDecimalSeparatorFromLocale();
}

void TApplication::Adopt(TForm* form) {
  if (main_form_ == nullptr) main_form_ = form;
  form->CreateFromStoredLayout();
}

int TApplication::Run() {
  if (main_form_ == nullptr) return 0;
  main_form_->show();
  const int status = QApplication::exec();
  Finalize();
  return status;
}

void TApplication::Finalize() {
  // The form goes first, as no widget may outlive the QApplication. Deleting it clears the
  // QPointer, so the destructor's second call after Run does nothing.
  delete main_form_.data();
  app_.reset();
}

TForm* TApplication::MainForm() const {
  return main_form_.data();
}

QString TApplication::Title() const {
  // Drops the last suffix only: plan.v2.exe gives plan.v2.
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

std::string TApplication::ExceptionText(const std::exception& error) {
  const auto* own = dynamic_cast<const platform::Exception*>(&error);
  return platform::ErrorBoxText(own != nullptr ? own->Message() : error.what());
}

void TApplication::ShowException(const std::exception& error) const {
  ShowErrorMessage(ExceptionText(error));
}
