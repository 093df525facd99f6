/*
 * Builds the copied text row by row in one growing string; cells are neither escaped nor checked.
 */
#include "ui/common/CopiedTable.h"

#include "core/hull/ResultCaptions.h"

namespace dravelin {

void CopiedTable::addRow(std::string_view caption, const std::vector<std::string>& cells)
{
    text_ += dravelin::plainCaption(caption);
    for (const std::string& cell : cells) {
        text_ += '\t';
        text_ += cell;
    }
    text_ += '\n';
}

} // namespace dravelin
