/*
 * Walks the outer structure of a PNG or JPEG with one moving offset and decompresses nothing. Both
 * walkers return an empty string at the closing chunk or marker, and a reason at the first rule
 * that is broken. A length read from the file is compared with the bytes that remain before it is
 * used, so the offset stays within the data. Flags remember what has been seen and so enforce the
 * order of the parts.
 */
#include "engine/services/ImageStructure.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

std::uint32_t ReadBig32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

std::uint32_t ReadBig16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | std::uint32_t{p[1]}; }

// Built at compile time so that Crc32 needs one lookup per byte instead of eight bit steps. Entry
// 128, for example, shifts down to 1 in seven steps, and the eighth turns it into 0xedb88320.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

bool IsLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The comparison is unsigned, so a side with its top bit set counts as huge and is refused; zero
// is refused too.
bool SideOk(std::uint32_t side, int maxSide) { return side > 0 && side <= static_cast<std::uint32_t>(maxSide); }

}  // namespace

// Starts from all ones and inverts at the end, as PNG's CRC requires; empty input gives 0.
std::uint32_t ImageStructure::Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t c = 0xffffffffu;
  for (const std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xffu] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

std::string ImageStructure::PngProblem(std::span<const std::uint8_t> bytes, int maxSide) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return "not a PNG image";
  std::size_t at = 8;
  std::uint8_t colourType = 0;
  std::uint32_t paletteEntries = 0;
  bool seenHeader = false, seenPalette = false, seenTransparency = false, seenData = false, dataEnded = false;
  while (true) {
    // A chunk takes at least 12 bytes: length, type and CRC, four each. The offset is at most the
    // size here, so the subtraction cannot wrap.
    if (bytes.size() - at < 12) return "PNG cut short: no IEND chunk";
    const std::uint32_t length = ReadBig32(&bytes[at]);
    const std::uint8_t* type = &bytes[at + 4];
    // Subtracting from what remains, rather than adding to the offset, keeps a huge length from
    // overflowing. With 45 bytes left, a length of up to 33 passes. The reads of data and CRC
    // below rely on this check.
    if (length > 0x7fffffffu || bytes.size() - at - 12 < length)
      return "PNG cut short: a chunk runs past the end of the file";
    for (int i = 0; i < 4; ++i)
      if (!IsLetter(type[i])) return "PNG chunk with an invalid type";
    const std::string name(reinterpret_cast<const char*>(type), 4);
    const std::uint8_t* data = type + 4;
    // The CRC covers the type and the data but not the length field, and is stored right after the
    // data.
    if (Crc32({type, 4 + std::size_t{length}}) != ReadBig32(data + length)) return "PNG chunk " + name + " is damaged (CRC)";
    // Moves to the next chunk now, while data still points into this one. An IHDR of 13 bytes
    // takes the offset from 8 to 33.
    at += 12 + std::size_t{length};

    if (!seenHeader && name != "IHDR") return "PNG does not start with IHDR";
    if (name == "IHDR") {
      if (seenHeader) return "PNG with a second IHDR";
      if (length != 13) return "PNG IHDR of the wrong length";
      seenHeader = true;
      const std::uint32_t width = ReadBig32(data), height = ReadBig32(data + 4);
      if (!SideOk(width, maxSide) || !SideOk(height, maxSide)) return "image size out of range";
      const std::uint8_t depth = data[8];
      colourType = data[9];
      bool depthOk = false;
      // The allowed depths depend on the colour type: 0 is grey, 3 palette, 2 RGB, 4 grey with
      // alpha and 6 RGBA.
      switch (colourType) {
        case 0: depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16; break;
        case 3: depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8; break;
        case 2: case 4: case 6: depthOk = depth == 8 || depth == 16; break;
        default: return "PNG with an unknown colour type";
      }
      if (!depthOk) return "PNG with a bit depth its colour type does not allow";
      if (data[10] != 0 || data[11] != 0 || data[12] > 1) return "PNG with an unknown compression, filter or interlace method";
    } else if (name == "PLTE") {
      if (seenPalette || seenData) return "PNG palette out of place";
      // Three bytes per colour and at most 256 colours, hence 768; 48 bytes make 16 entries.
      if (length == 0 || length % 3 != 0 || length > 768) return "PNG palette of the wrong length";
      if (colourType == 0 || colourType == 4) return "PNG palette in a grey image";
      seenPalette = true;
      paletteEntries = length / 3;
    } else if (name == "tRNS") {
      if (seenTransparency || seenData) return "PNG transparency out of place";
      seenTransparency = true;
      // Grey names one 16-bit sample as transparent and RGB names three. A palette image has one
      // alpha byte per entry, possibly for fewer entries than the palette holds, so the palette
      // must come first. Types 4 and 6 already carry alpha and are refused.
      const bool ok = (colourType == 0 && length == 2) || (colourType == 2 && length == 6) ||
                      (colourType == 3 && seenPalette && length <= paletteEntries);
      if (!ok) return "PNG transparency chunk of the wrong length for its colour type";
    } else if (name == "IDAT") {
      if (dataEnded) return "PNG image data split by other chunks";
      if (colourType == 3 && !seenPalette) return "PNG palette image without a palette";
      seenData = true;
    } else if (name == "IEND") {
      if (!seenData) return "PNG without image data";
      if (length != 0) return "PNG IEND with data";
      return {};  // anything after IEND is never read
    } else if (type[0] >= 'A' && type[0] <= 'Z') {
      return "PNG with an unknown critical chunk " + name;
    }
    // The first other chunk after the image data closes the run, so IDAT, tEXt, IDAT is refused at
    // the third chunk.
    if (seenData && name != "IDAT") dataEnded = true;
  }
}

std::string ImageStructure::JpegProblem(std::span<const std::uint8_t> bytes, int maxSide) {
  if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return "not a JPEG image";
  std::size_t at = 2;
  bool seenFrame = false, seenScan = false;
  while (true) {
    // A marker: 0xFF, any fill bytes 0xFF, then the code.
    if (at >= bytes.size() || bytes[at] != 0xff) return seenScan ? "JPEG cut short: no EOI marker" : "JPEG marker expected";
    while (at < bytes.size() && bytes[at] == 0xff) ++at;
    if (at >= bytes.size()) return "JPEG cut short: no EOI marker";
    const std::uint8_t code = bytes[at++];
    if (code == 0xd9) {  // EOI
      if (!seenScan) return "JPEG without a scan";
      return {};
    }
    // These codes carry no length field or have no place between segments, so the next two bytes
    // must not be read as a length.
    if (code == 0x00 || code == 0xd8 || (code >= 0xd0 && code <= 0xd7) || code == 0x01)
      return "JPEG marker out of place";
    if (bytes.size() - at < 2) return "JPEG cut short in a marker segment";
    const std::uint32_t length = ReadBig16(&bytes[at]);
    // The length counts its own two bytes, so less than 2 is impossible. A length of 17 means 15
    // data bytes and leaves the offset at the next marker.
    if (length < 2 || bytes.size() - at < length) return "JPEG cut short in a marker segment";
    const std::uint8_t* segment = &bytes[at + 2];
    const std::uint32_t dataLength = length - 2;
    at += length;
    // The codes 0xC0 to 0xCF are frame headers, except C4 (Huffman tables), C8 (reserved) and CC
    // (arithmetic coding conditions).
    const bool frame = code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
    if (frame) {
      if (seenFrame) return "JPEG with a second frame header";
      if (dataLength < 6) return "JPEG frame header too short";
      // Byte 0 is the sample precision, so the height starts at byte 1, the width at 3, and the
      // component count is byte 5.
      const std::uint32_t height = ReadBig16(segment + 1), width = ReadBig16(segment + 3);
      const std::uint32_t components = segment[5];
      if (!SideOk(width, maxSide) || !SideOk(height, maxSide)) return "image size out of range";
      // Each component takes three bytes after the first six: three components need exactly 15.
      if (components == 0 || components > 4 || dataLength != 6 + 3 * components) return "JPEG frame header damaged";
      seenFrame = true;
    } else if (code == 0xda) {  // SOS, then entropy-coded data up to the next marker
      if (!seenFrame) return "JPEG scan before its frame header";
      // A count byte, two bytes per component and three closing bytes: 10 for three components.
      if (dataLength < 1 || segment[0] == 0 || segment[0] > 4 || dataLength != 4 + 2u * segment[0])
        return "JPEG scan header damaged";
      seenScan = true;
      // Jumps from one 0xFF to the next through the coded data. On a real marker the offset is
      // left at its 0xFF, since the outer loop expects to find one there; a file with several
      // scans comes back here for each.
      while (true) {
        const std::uint8_t* p = static_cast<const std::uint8_t*>(
            at < bytes.size() ? std::memchr(&bytes[at], 0xff, bytes.size() - at) : nullptr);
        if (!p) return "JPEG cut short: no EOI marker";
        at = static_cast<std::size_t>(p - bytes.data());
        std::size_t next = at + 1;
        while (next < bytes.size() && bytes[next] == 0xff) ++next;
        if (next >= bytes.size()) return "JPEG cut short: no EOI marker";
        const std::uint8_t c = bytes[next];
        if (c == 0x00 || (c >= 0xd0 && c <= 0xd7)) {  // a stuffed byte or a restart marker
          at = next + 1;
          continue;
        }
        break;  // a real marker: read on from it
      }
    }
  }
}

}  // namespace engine
