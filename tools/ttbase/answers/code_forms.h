#ifndef TTSERVICE_TOOLS_TTBASE_ANSWERS_CODE_FORMS_H_
#define TTSERVICE_TOOLS_TTBASE_ANSWERS_CODE_FORMS_H_

#include <string>

namespace ttbase_tool {

// Why `code` cannot be a code of `market`, in words naming both, or empty
// when nothing says so. Only forms that are certain count: a code of
// Shanghai and Shenzhen is six digits, and no instrument of any market has
// an empty code. A code of one to five digits there is named with the zeros
// it probably lost (a spreadsheet drops them: SZ 1 for 000001).
std::string codeFormFault(const std::string& market, const std::string& code);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_ANSWERS_CODE_FORMS_H_
