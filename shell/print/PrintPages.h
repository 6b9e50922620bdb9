// Printing the pages of the page model on a QPrinter.
#pragma once

#include "report/PageModel.h"

class QPrinter;

namespace zm {

// Sets the printer up for the document: its paper (A4), no margins of the
// printer's own (the pages carry theirs), the job's name and the range of
// pages the print dialog offers.
void PreparePrinter(QPrinter &printer, const report::TReportDocument &document);

// Prints the pages the printer's range selects (every page when it selects
// none). Raises zm::Exception "Printing failed" when the printer cannot be
// opened.
void PrintDocument(const report::TReportDocument &document, QPrinter &printer);

}  // namespace zm
