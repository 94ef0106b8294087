// Small helpers of the drawing and printing tests: a mapper that maps layout
// units 1:1 to device units, and the recorded calls as short texts.
#pragma once

#include "layout/form_mapper.h"
#include "layout/render/recording_surface.h"

#include <string>
#include <vector>

// Page 500 x 705 fitted to 500 x 705 device units: device = layout units.
inline CFormMapper IdentityMapper() {
    CFormMapper mapper;
    mapper.SetViewSize(500, 705);
    return mapper;
}

inline std::vector<std::string> Described(const RecordingSurface& surface) {
    std::vector<std::string> out;
    for (const RecordedCall& call : surface.Calls())
        out.push_back(Describe(call));
    return out;
}
