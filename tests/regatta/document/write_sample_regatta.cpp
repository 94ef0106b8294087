// Writes the sample regatta file that `make run` opens:
//   write_sample_regatta <path>   (examples/Beispielregatta.rgt)
#include "regatta/document/regatta_file.h"
#include "tests/regatta/document/sample_regatta.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: write_sample_regatta <Datei.rgt>\n";
        return 2;
    }
    CRegatta regatta = riz::test::BuildSampleRegatta();
    std::string error;
    if (!RegattaFile::Write(argv[1], regatta, {}, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}
