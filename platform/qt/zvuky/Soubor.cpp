// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/zvuky/Soubor.h"

#include "platform/Posix.h"

#include <sndfile.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

std::unique_ptr<CZvuk> NactiZvuk(const std::string& cesta, int frekvence) {
    const int fd = OtevriRegularni(cesta, O_RDONLY);
    if (fd < 0)
        return nullptr;
    SF_INFO info{};
    // With SF_TRUE, sf_close closes the descriptor too, so only a failed open closes it here.
    SNDFILE* soubor = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!soubor) {
        close(fd);
        return nullptr;
    }
    std::vector<float> vzorky;
    if (info.channels > 0 && info.frames > 0 && info.samplerate > 0) {
        const auto kanalu = static_cast<std::size_t>(info.channels);
        const std::size_t nejvice = 10 * static_cast<std::size_t>(info.samplerate);
        // Frames are capped by the file, by ten seconds and by 2^24 samples in all: 60 s of 48000
        // Hz stereo gives min(2880000, 480000, 8388608) = 480000 frames.
        const std::size_t snimku = std::min(
            {static_cast<std::size_t>(info.frames), nejvice, (std::size_t{1} << 24) / kanalu});
        vzorky.resize(snimku * kanalu);
        const sf_count_t precteno =
            sf_readf_float(soubor, vzorky.data(), static_cast<sf_count_t>(snimku));
        // A short read keeps only what came; a negative count keeps nothing.
        vzorky.resize(static_cast<std::size_t>(std::max<sf_count_t>(precteno, 0)) * kanalu);
    }
    sf_close(soubor);
    auto zvuk =
        std::make_unique<CZvuk>(ZvukProVystup(vzorky, info.channels, info.samplerate, frekvence));
    // An empty result is null, like an unreadable file.
    if (zvuk->Vzorky.empty())
        return nullptr;
    return zvuk;
}
