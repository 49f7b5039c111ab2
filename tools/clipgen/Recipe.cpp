/*
 * Reads a line-based text recipe into settings and a list of elements, and gives typed access to
 * the elements' values. ReadRecipe splits each line into words, handles the known settings itself
 * and stores any other line as an element with its name=value texts unparsed. These are converted
 * only when a Values getter asks for them, with errors pointing to the stored file and line. Each
 * getter records the name it was asked for, so CheckAllUsed has to come after the last of them.
 */
#include "Recipe.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// The whole text must be a finite number. stod alone would accept "12x" by stopping after two
// characters, and would also take "inf" and "nan".
double ParseNumber(const std::string& text, const std::string& where) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || !std::isfinite(value))
        throw std::runtime_error(where + ": not a number: " + text);
    return value;
}

// Splits a line into words; a word in double quotes may hold spaces.
std::vector<std::string> Words(const std::string& line, const std::string& where) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // A comment starts only at the beginning of a word, so the sharp in note=C#4 survives.
        if (line[i] == '#')
            break;
        std::string word;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            // Quotes may open in mid-word and are dropped: name="a b" becomes one word, name=a b.
            // An empty pair on its own still yields an empty word.
            if (line[i] == '"') {
                const std::size_t end = line.find('"', i + 1);
                if (end == std::string::npos)
                    throw std::runtime_error(where + ": unclosed quote");
                word += line.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                word += line[i++];
            }
        }
        words.push_back(word);
    }
    return words;
}

} // namespace

Recipe ReadRecipe(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    Recipe recipe;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        const std::string where = path + ":" + std::to_string(++number);
        const std::vector<std::string> words = Words(line, where);
        if (words.empty())
            continue;
        const std::string& key = words[0];
        // The count leaves out the keyword itself.
        auto need = [&](std::size_t count) {
            if (words.size() != count + 1)
                throw std::runtime_error(where + ": " + key + " takes " + std::to_string(count) +
                                         " value(s)");
        };
        if (key == "format") {
            need(3);
            if (words[1] == "mono")
                recipe.Channels = 1;
            else if (words[1] == "stereo")
                recipe.Channels = 2;
            else
                throw std::runtime_error(where + ": channels are mono or stereo");
            // Fractions are cut off before the range check, so 44100.5 is taken as 44100.
            recipe.Rate = int(ParseNumber(words[2], where));
            recipe.Bits = int(ParseNumber(words[3], where));
            if (recipe.Rate < 1000 || recipe.Rate > 192000 ||
                (recipe.Bits != 8 && recipe.Bits != 16))
                throw std::runtime_error(where + ": unsupported format");
        } else if (key == "length") {
            need(1);
            recipe.Length = ParseNumber(words[1], where);
        } else if (key == "seed") {
            need(1);
            recipe.Seed = std::stoull(words[1]);
        } else if (key == "peak") {
            need(1);
            recipe.Peak = ParseNumber(words[1], where);
            if (recipe.Peak <= 0 || recipe.Peak > 1)
                throw std::runtime_error(where + ": peak lies in (0, 1]");
        } else if (key == "fade") {
            need(2);
            recipe.FadeIn = ParseNumber(words[1], where);
            recipe.FadeOut = ParseNumber(words[2], where);
        } else if (key == "info") {
            need(2);
            if (words[1].size() != 4)
                throw std::runtime_error(where + ": an info id has four letters");
            recipe.Info.push_back({words[1], words[2]});
        } else {
            // The line's position goes into the element because its values are checked later, when
            // the file is no longer being read.
            Element element{key, {}, where};
            for (std::size_t i = 1; i < words.size(); ++i) {
                // The first equals sign splits the word, so a value may contain more of them. An
                // empty value passes here, and a name given twice keeps its last value.
                const std::size_t eq = words[i].find('=');
                if (eq == std::string::npos || eq == 0)
                    throw std::runtime_error(where + ": expected name=value: " + words[i]);
                element.Values[words[i].substr(0, eq)] = words[i].substr(eq + 1);
            }
            recipe.Elements.push_back(std::move(element));
        }
    }
    // Checked after the loop so that a recipe without a length line is tested too.
    if (recipe.Length <= 0 || recipe.Length > 60)
        throw std::runtime_error(path + ": length out of range");
    return recipe;
}

void Values::Fail(const std::string& what) const {
    throw std::runtime_error(FElement.Where + ": " + what);
}

double Values::Number(const std::string& key, double def) {
    // Recorded even when the name is absent, since asking for it is what makes it a known name.
    FUsed.insert(key);
    const auto it = FElement.Values.find(key);
    return it == FElement.Values.end() ? def : ParseNumber(it->second, FElement.Where);
}

// "200..400" gives {200, 400}, and a single number gives the same value twice. The ends are
// returned as written, without checking that the first is the smaller.
std::pair<double, double> Values::Range(const std::string& key, double def) {
    FUsed.insert(key);
    const auto it = FElement.Values.find(key);
    if (it == FElement.Values.end())
        return {def, def};
    const std::size_t dots = it->second.find("..");
    if (dots == std::string::npos) {
        const double v = ParseNumber(it->second, FElement.Where);
        return {v, v};
    }
    return {ParseNumber(it->second.substr(0, dots), FElement.Where),
            ParseNumber(it->second.substr(dots + 2), FElement.Where)};
}

double Values::Frequency(const std::string& key, double def) {
    FUsed.insert(key);
    const auto it = FElement.Values.find(key);
    if (it == FElement.Values.end())
        return def;
    const std::string& text = it->second;
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    // A capital A to G marks a note, and no plain number starts that way. A4 gives 12 * 5 + 9 = 69
    // and so 440 Hz; Bb3 gives 12 * 4 + 10 = 58, about 233.1 Hz. The octave is required, as an
    // empty rest is not a number, and Cb4 correctly falls to 59, the B below.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'G') {
        int semitone = steps[text[0] - 'A'];
        std::size_t i = 1;
        if (i < text.size() && (text[i] == '#' || text[i] == 'b'))
            semitone += text[i++] == '#' ? 1 : -1;
        const int octave = int(ParseNumber(text.substr(i), FElement.Where));
        const int midi = 12 * (octave + 1) + semitone;
        return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    }
    return ParseNumber(text, FElement.Where);
}

// The default is text in the same form as the recipe's and goes through the same parsing:
// "1:1,2:0.5" gives (1, 1) and (2, 0.5). Empty text gives no pairs, and a trailing comma is
// accepted, but an empty item between commas fails.
std::vector<std::pair<double, double>> Values::Pairs(const std::string& key,
                                                     const std::string& def) {
    FUsed.insert(key);
    const auto it = FElement.Values.find(key);
    std::stringstream list(it == FElement.Values.end() ? def : it->second);
    std::vector<std::pair<double, double>> pairs;
    std::string item;
    while (std::getline(list, item, ',')) {
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos)
            Fail("expected ratio:amplitude in " + key);
        pairs.emplace_back(ParseNumber(item.substr(0, colon), FElement.Where),
                           ParseNumber(item.substr(colon + 1), FElement.Where));
    }
    return pairs;
}

// Catches misspelled names, which would otherwise leave the default in force without a word. A
// getter skipped by some branch makes its name count as unknown, so values must be asked for even
// where they go unused.
void Values::CheckAllUsed() const {
    for (const auto& [key, value] : FElement.Values)
        if (!FUsed.count(key))
            Fail("unknown value for " + FElement.Kind + ": " + key);
}
