/*
 * Holds the caption rows of the results windows, one constant table for each cubic-number
 * arrangement, and picks the table from the variant's percent. Each row is keyed by the field name
 * under which the load sequence shows its value, and the rows stand in the order the load shows
 * them. The cubic number, BC1 and BC2 have no row here.
 */
#include "hull/ResultCaptions.h"

namespace dravelin {

namespace {

// The captions are kept exactly as the windows have always shown them,
// runs of blanks and spellings included: the blanks line the units up
// under the label font of each window, which is why they differ.
constexpr std::array<ResultCaption, 12> kCub40Captions{{
    {"LBP", "Length between perpendiculars   (m)", 2775},
    {"Beam", "Beam                                            (m)", 2895},
    {"MD1", "Moulded Depth                            (m)", 2895},
    {"MDD1", "Maximum Design Draught            (m)", 2775},
    {"WS", "Calculation of Steel                      (tonnes)", 3015},
    {"Draft", "Draft Ligthship                             (m)", 3135},
    {"Draft2", "Draft Loaded                               (m)", 2895},
    {"Th", "Heave Natural periods of motions", 2655},
    {"txtwn", "Natural frequency (wn)                (rad/sec)", 3375},
    {"txtwnl", "Natural Frequency Loaded          (rad/sec)", 3375},
    {"vBM", "Bendingmoment      BM                (KN)", 2775},
    {"vSF", "Shear Force             SF                  (KN)", 3015},
}};

// The blank after (m) in the LBP row and the one inside ( KN) in the vBM row are part of the text,
// so trimming them changes the caption.
constexpr std::array<ResultCaption, 12> kCub50Captions{{
    {"LBP", "Length between perpendiculars   (m) ", 3735},
    {"Beam", "Beam                                            (m)", 3855},
    {"MD1", "Moulded Depth                             (m)", 3735},
    {"MDD1", "Maximum Design Draught             (m)", 3735},
    {"WS", "Calculation of Steel                       (tonnes)", 3735},
    {"Draft", "Draft Ligthship                               (m)", 3735},
    {"Draft2", "Draft Loaded                                 (m)", 3255},
    {"Th", "Heave Natural periods of motions", 2655},
    {"txtwn", "Natural frequency (wn)                   (rad/sec)", 3375},
    {"txtwnl", "Natural Frequency Loaded             (rad/sec)", 3375},
    {"vBM", "Bendingmoment      BM                  ( KN)", 3015},
    {"vSF", "Shear Force             SF                  (KN)", 3015},
}};

// The LBP row has five blanks before its unit here and three in the other two tables, so a caption
// copied across would shift its unit. Only the Th row, which names no unit, is the same in all
// three.
constexpr std::array<ResultCaption, 12> kCubic60Captions{{
    {"LBP", "Length between perpendiculars     (m)", 3495},
    {"Beam", "Beam                                              (m)", 3735},
    {"MD1", "Moulded Depth                               (m)", 3495},
    {"MDD1", "Maximum Design Draught               (m)", 3255},
    {"WS", "Calculation of Steel                         (tonnes)", 3255},
    {"Draft", "Draft Ligthship                                 (m)", 3135},
    {"Draft2", "Draft Loaded                                   (m)", 2895},
    {"Th", "Heave Natural periods of motions", 2655},
    {"txtwn", "Natural frequency (wn)                    (rad/sec)", 3375},
    {"txtwnl", "Natural Frequency Loaded              (rad/sec)", 3375},
    {"vBM", "Bendingmoment      BM                   (KN)", 3015},
    {"vSF", "Shear Force             SF                   ( KN)", 3015},
}};

} // namespace

// Returns a reference to a table with static storage, so a caller may keep it without copying. The
// size 12 is part of the return type, so a row added to one table means resizing all three.
const std::array<ResultCaption, 12>& resultCaptions(const DesignVariant& variant)
{
    switch (variant.percent) {
    case 50:
        return kCub50Captions;
    case 60:
        return kCubic60Captions;
    // Takes 40 and every other percent, so a new arrangement without its own case gets the 40
    // captions without an error.
    default:
        return kCub40Captions;
    }
}

} // namespace dravelin
