// SPDX-License-Identifier: GPL-3.0-or-later
// The key sounds. One output stream stays open while the program runs and
// carries silence between the sounds, so a keystroke's sound only has to be
// put into it: no stream is started and no device woken on a key. PulseAudio
// (which PipeWire serves too) where a sound server answers, ALSA where none does.
#include "platform/qt/zvuky/Zvuky.h"

#include "platform/Prehravac.h"
#include "platform/qt/zvuky/Soubor.h"

#include <alsa/asoundlib.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace {

constexpr int kFrekvence = 44100;
// What the output holds: about 15 ms from a key to its sound.
constexpr unsigned kZasobnikUs = 15000;

// An output stream that stays open while the program runs: a thread of its
// own puts 5 ms at a time into it from the player, silence between the sounds,
// and the stream holds about 15 ms. A sound started by a key goes into the next
// period, so nothing has to be started, opened or woken on a key.
class CVystup {
public:
    static constexpr std::size_t kPerioda = kFrekvence / 200;

    virtual ~CVystup() = default;
    // Any thread; never waits for the device.
    void Spust(const CZvuk* zvuk) { Prehravac.Spust(zvuk); }
    // False once the stream broke: the sound server went away.
    bool Funguje() const { return !Rozbite; }

protected:
    // Waits while the stream is full, about a period; false when it broke.
    virtual bool Zapis(const std::int16_t* vzorky, std::size_t pocet) = 0;

    void Zacni() {
        Vlakno = std::thread([this] {
            std::int16_t perioda[kPerioda];
            while (!Konec) {
                Prehravac.Napln(perioda, kPerioda);
                if (!Zapis(perioda, kPerioda)) {
                    Rozbite = true;
                    return;
                }
            }
        });
    }

    // Before the stream closes.
    void Skonci() {
        Konec = true;
        if (Vlakno.joinable())
            Vlakno.join();
    }

private:
    CPrehravac Prehravac;
    std::atomic<bool> Konec = false, Rozbite = false;
    std::thread Vlakno;
};

// PulseAudio, or PipeWire's service of it.
class CVystupPulse final : public CVystup {
public:
    explicit CVystupPulse(pa_simple* spojeni) : Spojeni(spojeni) { Zacni(); }
    ~CVystupPulse() override {
        Skonci();
        pa_simple_free(Spojeni);
    }

private:
    bool Zapis(const std::int16_t* vzorky, std::size_t pocet) override {
        return pa_simple_write(Spojeni, vzorky, pocet * sizeof *vzorky, nullptr) == 0;
    }

    pa_simple* Spojeni;
};

std::unique_ptr<CVystup> OtevriPulse() {
    const pa_sample_spec format{PA_SAMPLE_S16NE, kFrekvence, 1};
    pa_buffer_attr zasobnik;
    zasobnik.maxlength = UINT32_MAX;
    zasobnik.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kZasobnikUs, &format));
    zasobnik.prebuf = UINT32_MAX;
    zasobnik.minreq = static_cast<std::uint32_t>(CVystupPulse::kPerioda * sizeof(std::int16_t));
    zasobnik.fragsize = UINT32_MAX;
    // The names the desktop's volume control shows (UTF-8).
    pa_simple* spojeni = pa_simple_new(nullptr, "Klavko", PA_STREAM_PLAYBACK, nullptr,
                                       reinterpret_cast<const char*>(u8"Zvuky kláves"), &format,
                                       nullptr, &zasobnik, nullptr);
    if (!spojeni)
        return nullptr;
    return std::make_unique<CVystupPulse>(spojeni);
}

class CVystupAlsa final : public CVystup {
public:
    explicit CVystupAlsa(snd_pcm_t* pcm) : Pcm(pcm) { Zacni(); }
    ~CVystupAlsa() override {
        Skonci();
        snd_pcm_drop(Pcm);
        snd_pcm_close(Pcm);
    }

private:
    bool Zapis(const std::int16_t* vzorky, std::size_t pocet) override {
        while (pocet > 0) {
            const snd_pcm_sframes_t zapsano = snd_pcm_writei(Pcm, vzorky, pocet);
            if (zapsano < 0) {
                // An underrun (the thread was held up) or a suspend: go on.
                if (snd_pcm_recover(Pcm, static_cast<int>(zapsano), 1) < 0)
                    return false;
                continue;
            }
            vzorky += zapsano;
            pocet -= static_cast<std::size_t>(zapsano);
        }
        return true;
    }

    snd_pcm_t* Pcm;
};

// ALSA's own messages go to standard error; a missing device is the
// program's to say.
void TicheChybyAlsa(const char*, int, const char*, int, const char*, ...) {}

std::unique_ptr<CVystup> OtevriAlsa() {
    snd_lib_error_set_handler(TicheChybyAlsa);
    snd_pcm_t* pcm = nullptr;
    // Opened without waiting for a device another program holds; written waiting.
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    if (snd_pcm_nonblock(pcm, 0) < 0 ||
        snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kFrekvence, 1,
                           kZasobnikUs) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return std::make_unique<CVystupAlsa>(pcm);
}

std::unique_ptr<CVystup> OtevriVystup(const std::string& vystup) {
    std::unique_ptr<CVystup> otevreny;
    if (vystup != "alsa")
        otevreny = OtevriPulse();
    if (!otevreny && vystup != "pulse")
        otevreny = OtevriAlsa();
    return otevreny;
}

// The sound thread: opens the output, loads the files it is asked for, and
// opens the output again when the sound server went away and came back.
class CZvuky {
public:
    explicit CZvuky(const CObsluhaZvuku& obsluha)
        : Obsluha(obsluha), Nazev(obsluha.Vystup ? obsluha.Vystup : "") {
        Vlakno = std::thread([this] { Smycka(); });
    }

    ~CZvuky() {
        {
            std::lock_guard zamek(Zamek);
            Konec = true;
        }
        Zmena.notify_one();
        Vlakno.join();
    }

    // Loaded once: a key then finds it ready.
    void Priprav(const std::string& cesta) { Zarad(cesta, false); }

    void Prehraj(const std::string& cesta) {
        {
            std::lock_guard zamek(Zamek);
            auto it = Zvuky.find(cesta);
            if (it != Zvuky.end()) {
                Spust(it->second.get());
                return;
            }
        }
        Zarad(cesta, true); // not loaded yet: the sound thread loads it, then plays it
    }

private:
    // Under the lock. A file that cannot be played gives the default sound.
    void Spust(const CZvuk* zvuk) {
        if (!zvuk)
            Obsluha.Vychozi();
        else if (Vystup)
            Vystup->Spust(zvuk);
    }

    void Zarad(const std::string& cesta, bool hrat) {
        {
            std::lock_guard zamek(Zamek);
            Fronta.emplace_back(cesta, hrat);
        }
        Zmena.notify_one();
    }

    // Loads what is asked for; false when the program ends.
    bool Vyrid(std::unique_lock<std::mutex>& zamek) {
        while (!Fronta.empty() && !Konec) {
            auto [cesta, hrat] = std::move(Fronta.front());
            Fronta.pop_front();
            auto it = Zvuky.find(cesta);
            if (it == Zvuky.end()) {
                zamek.unlock(); // a key may play what is loaded meanwhile
                std::unique_ptr<CZvuk> zvuk = NactiZvuk(cesta, kFrekvence);
                zamek.lock();
                it = Zvuky.try_emplace(cesta, std::move(zvuk)).first;
            }
            if (hrat)
                Spust(it->second.get());
        }
        return !Konec;
    }

    void Smycka() {
        std::unique_ptr<CVystup> vystup = OtevriVystup(Nazev);
        const bool meloVystup = vystup != nullptr;
        if (!meloVystup)
            Obsluha.BezZarizeni(); // and the files are still read: a missing one beeps
        std::unique_lock zamek(Zamek);
        Vystup = std::move(vystup);
        while (Vyrid(zamek)) {
            Zmena.wait_for(zamek, std::chrono::seconds(2),
                           [this] { return Konec || !Fronta.empty(); });
            if (!meloVystup || Konec || (Vystup && Vystup->Funguje()))
                continue;
            // The sound server went away: the sounds go nowhere until it is back.
            std::unique_ptr<CVystup> stary = std::move(Vystup);
            zamek.unlock();
            stary.reset();
            std::unique_ptr<CVystup> novy = OtevriVystup(Nazev);
            zamek.lock();
            Vystup = std::move(novy);
        }
        std::unique_ptr<CVystup> posledni = std::move(Vystup);
        zamek.unlock(); // the output ends without the lock a key may wait for
    }

    const CObsluhaZvuku Obsluha;
    const std::string Nazev;
    std::mutex Zamek;
    std::condition_variable Zmena;
    // Keyed by the absolute path; a file that cannot be played is kept as null.
    std::map<std::string, std::unique_ptr<CZvuk>> Zvuky;
    std::deque<std::pair<std::string, bool>> Fronta;
    std::unique_ptr<CVystup> Vystup;
    bool Konec = false;
    std::thread Vlakno;
};

std::unique_ptr<CZvuky> zvuky;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void KlavkoZacniZvuky(const CObsluhaZvuku* obsluha) {
    if (!zvuky)
        zvuky = std::make_unique<CZvuky>(*obsluha);
}

__attribute__((visibility("default"))) void KlavkoPripravZvuk(const char* cesta) {
    if (zvuky)
        zvuky->Priprav(cesta);
}

__attribute__((visibility("default"))) void KlavkoPrehrajZvuk(const char* cesta) {
    if (zvuky)
        zvuky->Prehraj(cesta);
}

__attribute__((visibility("default"))) void KlavkoUkonciZvuky() {
    zvuky.reset();
}
}
