/*
 * Turns the program's arguments into a CommandLine. Parse declares the flags, lets CLI11 fill the
 * fields of one object, and then settles how `--book` and `--scene` fit together, which has to
 * wait until both have been read.
 */
#include "app/command_line.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include <CLI/CLI.hpp>

#include "app/configuration.h"
#include "app/identity.h"
#include "engine/io/files.h"

namespace {

constexpr int LONGEST_SIDE = 16'384;
constexpr char BOOK_SCENE[] = "player-test";

IntVec2 ParseSize(const std::string& text) {
    IntVec2 size;
    // The pattern refuses zero and leading zeros, and RE2 fails the match when a number overflows
    // its type, so both sides are at least 1 once it succeeds.
    const bool parsed = RE2::FullMatch(text, R"(([1-9]\d*)x([1-9]\d*))", &size.x, &size.y);
    if (parsed && std::max(size.x, size.y) <= LONGEST_SIDE) return size;
    throw UsageError(fmt::format("--size: {} is not a size such as 1280x720", text));
}

// The parser keeps references to `flags`, which must therefore outlive the parsing.
void Declare(CLI::App& parser, CommandLine& flags) {
    parser.set_version_flag("--version", Identity::VERSION);
    parser.add_option("--config", flags.configFile, "JSON settings to lay over the defaults")->option_text("FILE");
    parser.add_option("--home", flags.home, "Keep data in DIR/data and the cache in DIR/cache")->option_text("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { flags.windowSize = ParseSize(text); }, "The size of the window")
        ->option_text("WxH");
    parser.add_option("--scene", flags.scene, "startup (the default), store, player-test or webp-test")
        ->check(CLI::IsMember({"startup", "store", BOOK_SCENE, "webp-test"}))
        ->option_text("NAME");
    parser.add_option("--book", flags.book, "Open this converter output in player-test")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
}

void ChooseBookScene(const CLI::App& parser, CommandLine& flags) {
    // The count tells a scene that was asked for from the default: `--book DIR` alone selects
    // player-test, while `--scene store --book DIR` is refused.
    if (parser.count("--scene") && flags.scene != BOOK_SCENE) {
        throw UsageError(fmt::format("--book: the scene {} opens no book folder", flags.scene));
    }
    flags.scene = BOOK_SCENE;
    flags.book = Files::Absolute(flags.book);
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int count, const char* const* arguments) {
    CommandLine flags;
    CLI::App parser("A library of interactive picture books for young children.", Identity::COMMAND);
    Declare(parser, flags);
    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as `CLI::Success`, which is itself a `ParseError`, so
        // this handler must stand before the other. `exit` prints the text.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    if (!flags.book.empty()) ChooseBookScene(parser, flags);
    return flags;
}
