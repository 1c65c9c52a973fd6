// Switches the C and C++ locales to one whose decimal mark is a comma, for the length of a
// test, to prove that number text does not follow the locale. The C++ side always works (a
// numpunct facet of our own); the C side needs a comma locale installed on the machine.
#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace testsupport {

class CommaNumpunct : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class CommaLocale {
 public:
  CommaLocale() : previousCpp_(std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct))) {
    previousC_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "ru_RU.UTF-8",
                             "de_DE", "fr_FR"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        cName_ = name;
        break;
      }
    }
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, previousC_.c_str());
    std::locale::global(previousCpp_);
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  /// True when the C library's locale was switched too (its decimal mark is then ',').
  bool cLocaleActive() const { return !cName_.empty() && std::localeconv()->decimal_point[0] == ','; }
  const std::string& cName() const { return cName_; }

 private:
  std::locale previousCpp_;
  std::string previousC_;
  std::string cName_;
};

}  // namespace testsupport
