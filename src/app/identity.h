#pragma once

/// What the application is called.
namespace Identity {
inline constexpr char TITLE[] = "Picturebook";
inline constexpr char COMMAND[] = "picturebook";
inline constexpr char IDENTIFIER[] = "org.picturebook.Picturebook";
inline constexpr char VERSION[] = PICTUREBOOK_VERSION;
}  // namespace Identity
