#pragma once
// The printing service of CUPS, the print server of Linux desktops. Its
// client library is loaded at the first call; without it there is no
// printer.

#include <memory>
#include <string>

#include "platform/printing.h"

namespace trix::printing {

// With a `queue`, that queue stands for the default printer (benchmarks use
// a queue of their own); the default printer is still looked up first, so
// that the work is the same.
std::shared_ptr<PrintService> cupsPrintService(std::string queue = {});

// The program's own reason for a status code of the print server.
Refusal refusalOfIppStatus(int status);

}  // namespace trix::printing
