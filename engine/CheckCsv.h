#pragma once

#include "engine/CheckRecord.h"

#include <QString>
#include <QStringList>

// One check as a line of a CSV file that a spreadsheet opens: intervals and notes named as the
// answer row names them ("+M3", "F#" or "Bb" in the check's spelling), lists separated by spaces,
// each list of a note or an interval lining up with the row's notes or intervals. The first note
// and the instrument are named ("C4", middle C being C4; "Violin") beside their MIDI numbers.
// Cells beginning with "+" or "-" are written as they are: Gnumeric and LibreOffice Calc read them
// as text, and an apostrophe in front would show in Calc.
namespace CheckCsv {

// The column names, in the order of fields().
QStringList header();

QStringList fields(const CheckRecord& check);

// The fields joined by commas, each quoted when it holds a comma, a quote or a line break (a quote
// doubled inside), ended by CR LF.
QString line(const QStringList& fields);

}  // namespace CheckCsv
