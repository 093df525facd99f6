#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// Which of the main window's inputs a step of the press follows from, so an
// arithmetic error can say which one to change: `at` is the step the error
// names ("the steel weight"), the answer the inputs' plain captions with
// their units, "Oil Storage Capasity (1000 bbls)" for the hull's dimensions
// and weight, "Oil Storage Capasity (1000 bbls) or Payload (tonnes)" for
// the drafts and everything after them, "Wave amplitude (Hs)" for the sea.
// Empty for a step it does not know.
std::string inputsBehind(std::string_view at);

} // namespace dravelin
