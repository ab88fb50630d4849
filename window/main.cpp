// SPDX-License-Identifier: MIT
#include "qt/application.h"
#include "runtime/big_number_heap.h"
#include "runtime/memory_exhaustion.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  platform::EndOnMemoryExhaustion("prodplan");
  platform::KeepBigNumbersOnHeap();
  TApplication application;  // ends the window and the platform before main returns
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  return Application->Run();
}
