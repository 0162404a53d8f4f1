namespace game {
// The game library always has one object file, even before a subsystem lands.
const char* GameVersion() { return "0.1"; }
}  // namespace game
