#include "movie_maker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "builder/art/movie.h"
#include "engine/io/files.h"

namespace {

Color32 ColorAt(const MovieScript& script, double seconds) {
    for (const MovieScript::Shot& shot : script.shots) {
        if (seconds < shot.seconds) return shot.color;
        seconds -= shot.seconds;
    }
    return script.shots.back().color;
}

uint32_t ReadBig(ByteView bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

void AppendBig(Bytes& bytes, uint32_t value, int size = 4) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

/// A data reference entry of the "alis" kind: a file found by its path, with room for the fixed fields that come
/// before the path in such a record.
Bytes AliasEntry(const std::string& path) {
    Bytes record(10 + 1 + 27 + 12 + 1 + 63 + 16);  // reserved, volume, reserved, file name, reserved
    const std::string name = path.substr(path.rfind('/') + 1);
    record[10 + 1 + 27 + 12] = static_cast<uint8_t>(std::min<size_t>(name.size(), 63));
    std::copy_n(name.begin(), std::min<size_t>(name.size(), 63), record.begin() + 10 + 1 + 27 + 12 + 1);
    AppendBig(record, 1, 2);  // levels up from the movie
    AppendBig(record, 1, 2);  // and down to the file
    record.resize(record.size() + 16);
    AppendBig(record, 2, 2);  // the absolute path
    AppendBig(record, static_cast<uint32_t>(path.size()), 2);
    record.insert(record.end(), path.begin(), path.end());
    if (path.size() % 2) record.push_back(0);
    AppendBig(record, 0xffff, 2);
    AppendBig(record, 0, 2);
    Bytes entry;
    AppendBig(entry, static_cast<uint32_t>(12 + record.size()));
    entry.insert(entry.end(), {'a', 'l', 'i', 's', 0, 0, 0, 0});
    entry.insert(entry.end(), record.begin(), record.end());
    return entry;
}

/// Copies the boxes of `bytes`, going into those that hold the data references and replacing each list of them.
Bytes Rewrite(ByteView bytes, const std::string& path) {
    Bytes out;
    for (size_t at = 0; at + 8 <= bytes.size();) {
        const uint32_t size = ReadBig(bytes, at);
        if (size < 8 || at + size > bytes.size()) throw std::runtime_error("Cannot read the test movie's boxes");
        const std::string_view type = AsText(bytes.subspan(at + 4, 4));
        Bytes box;
        if (type == "moov" || type == "trak" || type == "mdia" || type == "minf" || type == "dinf") {
            box = Rewrite(bytes.subspan(at + 8, size - 8), path);
        } else if (type == "dref") {
            AppendBig(box, 0);  // version and flags
            AppendBig(box, 1);  // one entry
            const Bytes entry = AliasEntry(path);
            box.insert(box.end(), entry.begin(), entry.end());
        } else {
            box.assign(bytes.begin() + at + 8, bytes.begin() + at + size);
        }
        AppendBig(out, static_cast<uint32_t>(box.size() + 8));
        out.insert(out.end(), type.begin(), type.end());
        out.insert(out.end(), box.begin(), box.end());
        at += size;
    }
    return out;
}

}  // namespace

Bytes ReferToOtherFile(ByteView movie, const std::string& path) {
    return Rewrite(movie, path);
}

void WriteMovie(const std::string& path, const MovieScript& script) {
    double total = 0;
    for (const MovieScript::Shot& shot : script.shots) total += shot.seconds;
    const double rate = script.framesPerSecond;
    BookBuilder::MovieScript movie{.size = script.size,
                                   .framesPerSecond = script.framesPerSecond,
                                   .frames = static_cast<int>(std::ceil(total * rate))};
    movie.draw = [&](int frame) {
        return BookBuilder::Picture(script.size.x, script.size.y, ColorAt(script, frame / rate));
    };
    if (script.toneHertz > 0) movie.sound = BookBuilder::ToneSamples(script.toneHertz, total);
    Files::Write(path, BookBuilder::EncodeMovie(movie));
}
