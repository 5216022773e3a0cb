// Draws the program's artwork and writes it where the build takes it from:
//   icons/MAINICON.ico  16, 32 and 48 pixels, each in 256 and in 16 colours
//   icons/hicolor/*.png the same icon for the desktop, 16 to 256 pixels
//   icons/web/*.png     the same icon at 192 and 512 pixels, the sizes browsers install a site at
//   pictures/about.jpg  200 x 150, a baseline JFIF picture for the About dialog
// The icon shows the module's eight groups of eight sets, one group lit up as it is scanned,
// with a faulty set in red, a call in blue and a hang-up in green.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <jpeglib.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

// The defaulted comparison orders colours by r, then g, then b. That ordering is what lets
// iconImage key a std::map by Rgb and lets coloursOf sort and deduplicate.
struct Rgb {
    std::uint8_t r, g, b;
    auto operator<=>(const Rgb&) const = default;
};

// Pixels are stored row by row, and at(x, y) reads index y * width + x without any bounds check,
// so callers must keep x in 0 to width-1 and y in 0 to height-1.
struct Picture {
    int width, height;
    std::vector<Rgb> pixels;
    Rgb& at(int x, int y) { return pixels[std::size_t(y * width + x)]; }
    const Rgb& at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

// The classic 16-colour palette; the 16-colour images use nothing else.
const std::array<Rgb, 16> Vga{{{0, 0, 0},
                               {128, 0, 0},
                               {0, 128, 0},
                               {128, 128, 0},
                               {0, 0, 128},
                               {128, 0, 128},
                               {0, 128, 128},
                               {192, 192, 192},
                               {128, 128, 128},
                               {255, 0, 0},
                               {0, 255, 0},
                               {255, 255, 0},
                               {0, 0, 255},
                               {255, 0, 255},
                               {0, 255, 255},
                               {255, 255, 255}}};

// Every one of these colours is also in Vga, so a plain icon drawn from them alone passes
// iconImage's palette lookup.
const Rgb Navy{0, 0, 128}, Silver{192, 192, 192}, White{255, 255, 255}, Red{255, 0, 0},
    Blue{0, 0, 255}, Lime{0, 255, 0};

// Interpolates each channel linearly, from a at t = 0 to b at t = 1, rounding by adding 0.5 before
// truncating. For example, the blue of mix({0,0,160}, {0,0,72}, 0.5) is 160 - 44 + 0.5, which
// truncates to 116.
Rgb mix(Rgb a, Rgb b, double t) {
    auto m = [t](int x, int y) { return std::uint8_t(x + (y - x) * t + 0.5); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// The marks of the icon: group (row), set (column), colour.
struct Mark {
    int group, set;
    Rgb colour;
};
// Both drawIcon and aboutAt walk this list, so the icon and the About picture show the same marks.
// Should a group and set appear twice, the later entry wins, because the loop keeps overwriting.
const Mark Marks[] = {{0, 1, Blue}, {1, 2, Red}, {1, 7, Lime}, {3, 4, Red}, {6, 0, Lime}};
const int ScannedGroup = 1;

// With rich set, the icon gets a gradient background and darkened cell edges. Without it, only
// Navy, White, Silver and the mark colours are used, all of which lie in Vga. Worked sizes: at 16
// the pitch is 2 and the cell is 1; at 32 the pitch is 4 and the cell is 3; at 48 the pitch is 6
// and the cell is 5; at 256 the pitch is 32, the gap 4 and the cell 28.
Picture drawIcon(int size, bool rich) {
    Picture p{size, size, std::vector<Rgb>(std::size_t(size * size))};
    const int pitch = size / 8;
    const int gap = std::max(1, pitch / 8);
    const int cell = pitch - gap;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            p.at(x, y) = rich ? mix({0, 0, 160}, {0, 0, 72}, double(x + y) / (2 * size)) : Navy;
    for (int group = 0; group < 8; ++group)
        for (int set = 0; set < 8; ++set) {
            // The scanned group is drawn brighter than the rest, and a mark's colour replaces
            // either shade.
            Rgb colour = group == ScannedGroup ? White : Silver;
            for (const Mark& m : Marks)
                if (m.group == group && m.set == set)
                    colour = m.colour;
            // The grid stands off the edges, as evenly as the pixels allow.
            const int margin = (gap + 1) / 2;
            const int left = set * pitch + margin;
            const int top = group * pitch + margin;
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x) {
                    Rgb c = colour;
                    // Only the right column and bottom row of each cell are darkened, by 35%
                    // towards black. Cells of 1 or 2 pixels, such as those at 16 pixels, stay
                    // flat, and plain icons are never shaded, so they keep to Vga.
                    if (rich && cell > 2 && (x == cell - 1 || y == cell - 1))
                        c = mix(colour, {0, 0, 0}, 0.35); // a touch of depth
                    p.at(left + x, top + y) = c;
                }
        }
    return p;
}

// Both helpers write little-endian, least significant byte first, as the icon and bitmap headers
// need.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// One icon image as a device-independent bitmap: header, palette, colour rows and an all-clear
// transparency mask (the icon is opaque), rows bottom-up and padded to four bytes.
std::vector<std::uint8_t> iconImage(const Picture& p, const std::vector<Rgb>& palette, int bits) {
    std::map<Rgb, int> index;
    for (std::size_t i = 0; i < palette.size(); ++i)
        index[palette[i]] = int(i);
    // Each row is rounded up to a multiple of four bytes. A width of 16 at 4 bits gives (64 + 31)
    // / 32 * 4 = 8 bytes, and 48 at 8 bits gives 48. The 1-bit mask for a width of 16 takes 4
    // bytes.
    const int colourStride = ((p.width * bits + 31) / 32) * 4;
    const int maskStride = ((p.width + 31) / 32) * 4;
    std::vector<std::uint8_t> out;
    // The 40-byte BITMAPINFOHEADER holds the size, the width, and the height doubled because
    // colour rows and mask rows are stacked. Then come one plane, the bit count, no compression,
    // the image size, two zero resolutions, the palette size as colours used, and zero important
    // colours.
    put32(out, 40);
    put32(out, unsigned(p.width));
    put32(out, unsigned(p.height * 2));
    put16(out, 1);
    put16(out, unsigned(bits));
    put32(out, 0);
    put32(out, unsigned((colourStride + maskStride) * p.height));
    put32(out, 0);
    put32(out, 0);
    put32(out, unsigned(palette.size()));
    put32(out, 0);
    // Each palette entry is stored blue, green, red, then a zero byte.
    for (const Rgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (int y = p.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(std::size_t(colourStride), 0);
        for (int x = 0; x < p.width; ++x) {
            const auto found = index.find(p.at(x, y));
            // Any pixel not in the palette aborts the whole icon, so the plain images must keep to
            // Vga and the rich palette must list every colour used.
            if (found == index.end())
                throw std::runtime_error("colour outside the palette");
            const int i = found->second;
            // At 4 bits two pixels share a byte, the even x in the high nibble. For example,
            // indices 9 and 7 at x = 0 and 1 give 0x97.
            if (bits == 8)
                row[std::size_t(x)] = std::uint8_t(i);
            else
                row[std::size_t(x / 2)] |= std::uint8_t(x % 2 ? i : i << 4);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    // An all-zero AND mask keeps every pixel's colour, which is what makes the icon opaque.
    out.resize(out.size() + std::size_t(maskStride * p.height), 0);
    return out;
}

// Returns the picture's distinct colours in sorted order, padded with black to exactly 256, so
// 8-bit images always carry a full palette. The padding repeats black, and iconImage's map then
// keeps black's last index, which still holds black.
std::vector<Rgb> coloursOf(const Picture& p) {
    std::vector<Rgb> colours = p.pixels;
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    if (colours.size() > 256)
        throw std::runtime_error("more than 256 colours");
    colours.resize(256, Rgb{0, 0, 0});
    return colours;
}

// Builds six images, each size as an 8-bit rich image followed by a 4-bit plain one. The header
// holds reserved 0, type 1 for an icon and the count. The first image's offset is 6 + 16 * 6 =
// 102, and each directory entry holds width, height, colour count, reserved, planes, bits, byte
// size and offset.
void writeIcon(const std::string& path) {
    struct Entry {
        int size, bits;
        std::vector<std::uint8_t> data;
    };
    std::vector<Entry> entries;
    for (int size : {16, 32, 48}) {
        Picture rich = drawIcon(size, true);
        entries.push_back({size, 8, iconImage(rich, coloursOf(rich), 8)});
        Picture plain = drawIcon(size, false);
        entries.push_back({size, 4, iconImage(plain, {Vga.begin(), Vga.end()}, 4)});
    }
    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1);
    put16(out, unsigned(entries.size()));
    // Images follow the directory in entry order, so each offset is the previous one plus that
    // image's size.
    unsigned offset = unsigned(6 + 16 * entries.size());
    for (const Entry& e : entries) {
        // The width and height bytes hold the sizes used here, 16, 32 and 48, directly.
        out.push_back(std::uint8_t(e.size));
        out.push_back(std::uint8_t(e.size));
        out.push_back(e.bits == 4 ? 16 : 0); // 0 stands for 256 colours
        out.push_back(0);
        put16(out, 1);
        put16(out, unsigned(e.bits));
        put32(out, unsigned(e.data.size()));
        put32(out, offset);
        offset += unsigned(e.data.size());
    }
    for (const Entry& e : entries)
        out.insert(out.end(), e.data.begin(), e.data.end());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

// Computes the reflected CRC-32 bit by bit, inverting the value before and after. The mask 0u -
// (crc & 1) is all ones only when the low bit is set, so the polynomial is applied only then.
// Passing an earlier result as crc continues that checksum.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes most significant byte first, as PNG lengths, sizes and CRCs require.
void putBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

// A PNG file, its rows unfiltered and deflated by zlib.
void writePng(const Picture& p, const std::string& path) {
    // Each row is a filter-type byte followed by RGB triples, for height * (1 + 3 * width) bytes
    // in all.
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < p.height; ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < p.width; ++x) {
            raw.push_back(p.at(x, y).r);
            raw.push_back(p.at(x, y).g);
            raw.push_back(p.at(x, y).b);
        }
    }
    // compressBound gives the worst-case size, compress2 replaces packed with the actual length,
    // and the buffer is then cut to that length.
    uLongf packed = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> zlib(packed);
    if (compress2(zlib.data(), &packed, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress " + path);
    zlib.resize(packed);

    // These are the fixed eight signature bytes that open every PNG file.
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length counts only the data, while the CRC covers the four type bytes plus the data,
    // which is why the two are joined in typed.
    auto chunk = [&out](const char* type, const std::vector<std::uint8_t>& data) {
        putBig32(out, std::uint32_t(data.size()));
        std::vector<std::uint8_t> typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        out.insert(out.end(), typed.begin(), typed.end());
        putBig32(out, crc32(typed.data(), typed.size()));
    };
    std::vector<std::uint8_t> header;
    putBig32(header, std::uint32_t(p.width));
    putBig32(header, std::uint32_t(p.height));
    // The five bytes are bit depth 8, colour type 2 (truecolour), and compression, filter and
    // interlace all set to 0.
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
    chunk("IHDR", header);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

// The About picture: the module's rack of lamps, one group lit, wired to a telephone.
Rgb aboutAt(double x, double y) {
    // dx and dy measure how far the point lies beyond the rectangle shrunk by radius, and both are
    // zero along the straight edges. Only points near a corner are therefore tested against that
    // corner's circle.
    auto inRoundedRect = [](double x, double y, double l, double t, double r, double b,
                            double radius) {
        const double dx = std::max({l + radius - x, x - (r - radius), 0.0});
        const double dy = std::max({t + radius - y, y - (b - radius), 0.0});
        return x >= l && x <= r && y >= t && y <= b && dx * dx + dy * dy <= radius * radius;
    };
    auto inCircle = [](double x, double y, double cx, double cy, double r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };

    // Lamps of the rack, eight groups of eight.
    for (int group = 0; group < 8; ++group)
        for (int set = 0; set < 8; ++set) {
            // Lamp centres run from x 26 to 103 and y 30 to 114, with radius 4, all inside the
            // rack at 14 to 114 by 17 to 133.
            const double cx = 26 + 11 * set, cy = 30 + 12 * group;
            if (!inCircle(x, y, cx, cy, 4))
                continue;
            Rgb lamp = group == ScannedGroup ? Rgb{255, 240, 170} : Rgb{70, 72, 86};
            for (const Mark& m : Marks)
                if (m.group == group && m.set == set)
                    lamp = m.colour;
            // A small circle offset up and left takes the lamp colour 60% of the way to white, as
            // a highlight.
            return inCircle(x, y, cx - 1.3, cy - 1.3, 1.4) ? mix(lamp, White, 0.6) : lamp;
        }
    // The outer rounded rectangle gives a dark frame, and the inner one, 3 pixels in, fills the
    // rack's face.
    if (inRoundedRect(x, y, 14, 17, 114, 133, 7))
        return inRoundedRect(x, y, 17, 20, 111, 130, 5) ? Rgb{196, 198, 206} : Rgb{120, 124, 140};

    // The telephone: handset, body and dial.
    const Rgb handset{128, 18, 28}, body{158, 26, 36};
    if (inCircle(x, y, 142, 88, 8) || inCircle(x, y, 184, 88, 8) ||
        inRoundedRect(x, y, 140, 78, 186, 86, 4))
        return handset;
    if (inCircle(x, y, 163, 114, 12)) {
        for (int hole = 0; hole < 10; ++hole) {
            // The ten holes sit 8 pixels from the dial's centre at 0.5 + 0.52 k radians, from 0.5
            // to 5.18. That spacing leaves a wider gap of about 1.6 radians between the last hole
            // and the first.
            const double a = 0.5 + hole * 0.52;
            if (inCircle(x, y, 163 + 8 * std::cos(a), 114 + 8 * std::sin(a), 2))
                return {60, 40, 40};
        }
        // Inside the dial but outside the holes, the face is cream with a hub in the body colour.
        return inCircle(x, y, 163, 114, 3.5) ? body : Rgb{236, 226, 200};
    }
    // Because the body is tested after the dial, the dial shows on top of it.
    if (inRoundedRect(x, y, 134, 96, 192, 134, 8))
        return body;

    // Wires from the rack to the telephone.
    for (int k = 0; k < 3; ++k) {
        // Wires exist only from x 114, the rack's right edge, to x 136, just past the body's left
        // edge at 134. Outside that span the loop stops at once.
        if (x < 114 || x > 136)
            break;
        // Wire k is centred on 104 + 8k plus a sine wave of amplitude 6 shifted by k. At x = 114,
        // wire 0 lies at y 104, and the band reaches 1.1 pixels either side of its centre.
        const double wire = 104 + 8 * k + 6 * std::sin((x - 114) / 7.0 + k);
        if (std::abs(y - wire) < 1.1)
            return k == 1 ? Rgb{250, 210, 90} : Rgb{220, 230, 240};
    }
    // The background is a vertical gradient from dark blue at the top to teal at the bottom.
    return mix({12, 22, 72}, {0, 112, 122}, y / 150);
}

// Each pixel averages a 4 x 4 grid of samples at offsets 0.125, 0.375, 0.625 and 0.875, then
// rounds. This smooths the edges of the shapes aboutAt draws.
void writeAbout(const std::string& path) {
    const int width = 200, height = 150, samples = 4;
    std::vector<std::uint8_t> rgb(std::size_t(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum[3] = {0, 0, 0};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const Rgb c = aboutAt(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                }
            for (int i = 0; i < 3; ++i)
                rgb[std::size_t((y * width + x) * 3 + i)] =
                    std::uint8_t(sum[i] / (samples * samples) + 0.5);
        }

    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // This is libjpeg's standard error manager, whose default handler ends the program on a fatal
    // error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so that field must be set before this call.
    jpeg_set_defaults(&info); // baseline JFIF
    // The TRUE argument keeps the quantization tables within baseline limits.
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Rows go top down, one per call, and libjpeg advances next_scanline after each.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = rgb.data() + std::size_t(info.next_scanline) * width * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing flushes the compressed data before the object is destroyed and the file closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
}

} // namespace

// With any argument count other than one folder, main prints the usage and returns 2. Otherwise it
// writes the icon, eight PNG sizes and the About picture under that folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCES-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    writeIcon(folder + "/icons/MAINICON.ico");
    for (int size : {16, 32, 48, 64, 128, 256})
        writePng(drawIcon(size, true), folder + "/icons/hicolor/" + std::to_string(size) + ".png");
    for (int size : {192, 512})
        writePng(drawIcon(size, true), folder + "/icons/web/" + std::to_string(size) + ".png");
    writeAbout(folder + "/pictures/about.jpg");
}
