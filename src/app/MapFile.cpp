/*
 * Reads a text map into a StageLayout, one row per line that still holds words after comments are
 * cut. Surplus rows, wrong widths and bad cell codes stop the reading at once, while missing rows
 * and the number of player cells are judged after the last line. Errors are UsageErrors that name
 * the path, with a line number once the file is open.
 */
#include "app/MapFile.h"

#include "app/InputScript.h"
#include "app/UsageError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

StageLayout ReadMapFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw UsageError(path + ": cannot read the map: " + std::strerror(errno));
    }
    StageLayout layout{};
    std::string line;
    int lineNo = 0;
    int row = 0;
    int lastRowLine = 0;
    int players = 0;
    int secondPlayerLine = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const auto hash = line.find('#');
        std::string text = hash == std::string::npos ? line : line.substr(0, hash);
        // Commas become blanks, so both separate cells and runs of them count as one separator.
        for (char& ch : text) {
            if (ch == ',') {
                ch = ' ';
            }
        }
        std::istringstream cells(text);
        std::vector<std::string> words;
        std::string w;
        while (cells >> w) {
            words.push_back(w);
        }
        if (words.empty()) {
            continue;
        }
        const std::string where = path + ":" + std::to_string(lineNo) + ": ";
        // Tested before any cell is stored, which keeps row a valid index into layout.
        if (row >= STAGE_ROW_NUM) {
            throw UsageError(where + "a map has 12 rows; this is a 13th");
        }
        if (words.size() != STAGE_COLUMN_NUM) {
            throw UsageError(where + "expected 20 cell codes, found " + std::to_string(words.size()));
        }
        for (std::size_t c = 0; c < words.size(); ++c) {
            long long code = 0;
            // The limits are those of a 32-bit int, so the cast below keeps the value.
            if (!ParseInteger(words[c], -2147483648LL, 2147483647LL, code)) {
                throw UsageError(where + "not a cell code: \"" + words[c] + "\"");
            }
            layout[static_cast<std::size_t>(row)][c] = static_cast<int>(code);
            if (code == 9999 || code == 9998) {
                ++players;
                // Only the second player cell sets the line; a third leaves it alone, so the error
                // points at the first surplus one.
                if (players == 2) {
                    secondPlayerLine = lineNo;
                }
            }
        }
        ++row;
        lastRowLine = lineNo;
    }
    if (row < STAGE_ROW_NUM) {
        throw UsageError(path + ":" + std::to_string(lineNo) + ": expected 12 rows, found " +
                         std::to_string(row));
    }
    if (players == 0) {
        throw UsageError(path + ":" + std::to_string(lastRowLine) +
                         ": the map has no player cell (9999 or 9998); it needs exactly one");
    }
    if (players > 1) {
        throw UsageError(path + ":" + std::to_string(secondPlayerLine) +
                         ": a second player cell; the map needs exactly one");
    }
    return layout;
}
