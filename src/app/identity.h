#pragma once

/// What the application is called.
namespace Identity {
inline constexpr char TITLE[] = "Picturebook";
inline constexpr char COMMAND[] = "picturebook";
inline constexpr char IDENTIFIER[] = "org.picturebook.Picturebook";
inline constexpr char VERSION[] = PICTUREBOOK_VERSION;
/// The application's own page, to which the edition's parents' page links.
inline constexpr char WEBSITE[] = "https://example.org/picturebook";
}  // namespace Identity
