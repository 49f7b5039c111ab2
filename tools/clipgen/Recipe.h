#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// One sound element of a recipe: its keyword and its named values as written.
struct Element {
    std::string Kind;
    std::map<std::string, std::string> Values;
    std::string Where; // file:line, for messages
};

struct InfoEntry {
    std::string Id; // four letters, e.g. INAM
    std::string Text;
};

// A clip recipe: the output format, the loudness rules and the sound elements in order.
struct Recipe {
    int Channels = 1;
    int Rate = 22050;
    int Bits = 16;
    double Length = 1.0; // seconds
    std::uint64_t Seed = 1;
    double Peak = 0.5;    // of full scale
    double FadeIn = 0.0;  // seconds
    double FadeOut = 0.0; // seconds
    std::vector<InfoEntry> Info;
    std::vector<Element> Elements;
};

// Reads a recipe; throws std::runtime_error naming the file and line of a mistake.
Recipe ReadRecipe(const std::string& path);

// Typed access to an element's values that rejects names the element does not know.
class Values {
public:
    explicit Values(const Element& element) : FElement(element) {}
    // A plain number, or def when absent.
    double Number(const std::string& key, double def);
    // A number or a "low..high" range: {low, high}.
    std::pair<double, double> Range(const std::string& key, double def);
    // A frequency in Hz or a note name such as A4, F#5 or Bb3.
    double Frequency(const std::string& key, double def);
    // Comma-separated "ratio:amplitude" pairs, e.g. "1:1,2:0.4".
    std::vector<std::pair<double, double>> Pairs(const std::string& key, const std::string& def);
    bool Has(const std::string& key) const { return FElement.Values.count(key) != 0; }
    // Throws when a value was given that nobody asked for (most likely a typo).
    void CheckAllUsed() const;

private:
    [[noreturn]] void Fail(const std::string& what) const;
    const Element& FElement;
    std::set<std::string> FUsed;
};
