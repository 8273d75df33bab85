// Writes the sample reports into a folder, for the HTML validator the tests run over them.

#include <fstream>
#include <iostream>
#include <string>

#include "report_samples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_report_samples FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::ofstream(folder + "/star.html", std::ios::binary) << zelta::test::StarReportSample();
    std::ofstream(folder + "/chain.html", std::ios::binary) << zelta::test::ChainReportSample();
    return 0;
}
