// The program's text-number form and the reader of number fields.
//
// A number is written with a sign position (a space for zero and positive numbers,
// "-" for negative ones), at most 7 significant digits (15 in the long form), no
// zero before the decimal point and no trailing zeros; a number that needs more
// digits than that is written in exponent form ("1.234568E+07").
// Files: each number is followed by one space and a line ends with CR LF.
#pragma once

#include <string>
#include <vector>

namespace corvell {

// text(x): the number in the text-number form, 7 significant digits.
std::string NumText(double x);
// The 15-digit form (the dice seed).
std::string NumText15(double x);
// The form with a chosen number of significant digits (1..17).
std::string NumTextDigits(double x, int digits);

// The number value of a text: its leading number (optional leading spaces and
// sign, digits, a decimal point, an exponent); 0 when the text does not start
// with a number.
double NumValue(const std::string& text);

// The fields of a text-number file: numbers separated by commas, spaces or line
// ends. Empty fields between two commas read as 0.
std::vector<double> ReadNumberFields(const std::string& text);

// Field i of a list, rounded half to even into a word; a missing field reads 0.
int FieldWord(const std::vector<double>& fields, std::size_t i);

// One line of numbers as the files hold it: each number in the text-number form
// followed by one space, the line ended by CR LF.
std::string NumberLine(const std::vector<double>& values, const std::vector<int>& digitsPerField = {});

}  // namespace corvell
