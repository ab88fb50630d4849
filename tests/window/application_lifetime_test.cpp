// SPDX-License-Identifier: MIT
// The application object ends the platform it started when its owner's scope ends, before main
// returns: nothing of Qt is left for the destruction of statics.
#include <QApplication>
#include <cstdio>

#include "qt/application.h"

int main(int argc, char** argv) {
  bool started = false;
  {
    TApplication application;
    Application->Initialize(argc, argv);
    started = QCoreApplication::instance() != nullptr && Application == &application;
  }
  const bool ended = QCoreApplication::instance() == nullptr && Application == nullptr;
  std::printf("platform started: %s; ended with its owner's scope: %s\n", started ? "yes" : "no",
              ended ? "yes" : "no");
  return started && ended ? 0 : 1;
}
