// Writes the bundled layouts into the folder named on the command line
// (examples/Layout): one "<key>.rep" per print kind.
#include "tests/regatta/print/default_layouts.h"

#include "layout/form_element_list.h"
#include "platform/errors.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_default_layouts <folder>\n";
        return 2;
    }
    try {
        for (const std::string& key : BundledLayoutKeys()) {
            CFormElementPtrList layout;
            BuildDefaultLayout(key, layout);
            WriteLayoutFile(layout, std::string(argv[1]) + "/" + key + ".rep");
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
