// SPDX-License-Identifier: MIT
#include "exact/big_number_heap.h"
#include "exact/memory_exhaustion.h"
#include "qt/application.h"
#include "window/Unit1.h"

int main(int argc, char** argv) {
  exact::EndOnMemoryExhaustion("prodplan");
  exact::KeepBigNumbersOnHeap();
  TApplication application;  // ends the window and the platform before main returns
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  return Application->Run();
}
