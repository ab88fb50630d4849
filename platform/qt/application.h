// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

class QApplication;
class TForm;

using TObject = QObject;

// The application object: starts the platform, creates the forms and runs the message loop.
// Every event handler runs through Invoke, so that no exception crosses the event loop. The
// program's entry (or a test) owns the one instance, which Application points to while it
// lives; it ends the forms and the platform it started when it goes, before main returns.
class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Starts the platform once; the decimal separator comes from the user's locale.
  void Initialize(int& argc, char** argv);

  // Creates a form; the reference is set before the form's stored layout and OnCreate run. The
  // first form created is the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    Form* form = new Form();
    reference = form;
    Adopt(form);
  }

  // Shows the main form and runs the message loop until it is closed; then Finalize.
  int Run();

  // Destroys the main form and the platform started by Initialize.
  void Finalize();

  // The executable's file name without its extension; it captions every box.
  QString Title() const;

  // The default error handling: the error box for an exception that ended a handler.
  void ShowException(const std::exception& error) const;
  // The text that box shows.
  static std::string ExceptionText(const std::exception& error);

  template <class Handler>
  void Invoke(Handler&& handler) const {
    try {
      std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
      ShowException(error);
    } catch (...) {
      ShowException(std::runtime_error("Unknown error"));
    }
  }

  TForm* MainForm() const;

 private:
  void Adopt(TForm* form);

  std::unique_ptr<QApplication> app_;
  // The application owns its main form; whoever else deletes it leaves no dangling pointer here.
  QPointer<TForm> main_form_;
};

extern TApplication* Application;
