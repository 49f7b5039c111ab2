// clipgen OUTDIR RECIPE...   writes OUTDIR/<name>.wav for every RECIPE named <name>.clip
#include "Recipe.h"
#include "Synth.h"
#include "Wave.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: clipgen OUTDIR RECIPE...\n");
        return 2;
    }
    try {
        const std::filesystem::path out(argv[1]);
        std::filesystem::create_directories(out);
        for (int i = 2; i < argc; ++i) {
            const std::filesystem::path source(argv[i]);
            const Recipe recipe = ReadRecipe(source.string());
            const std::vector<unsigned char> wave = EncodeWave(recipe, Render(recipe));
            const std::filesystem::path target = out / source.stem().concat(".wav");
            // Written beside the target and renamed, so a failed run leaves no half clip and
            // two runs at once (the build may start the rule twice) never write one file.
            const std::filesystem::path partial =
                target.string() + ".part" + std::to_string(getpid());
            std::ofstream file(partial, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
            file.close();
            if (!file)
                throw std::runtime_error(partial.string() + ": cannot write");
            std::filesystem::rename(partial, target);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "clipgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
