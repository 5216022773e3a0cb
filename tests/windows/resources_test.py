#!/usr/bin/env python3
"""Reads the Windows program's resources and imports back from its file, as Windows would.

Usage: resources_test.py ZORVIK_EXE MAKER RESOURCES_SOURCE_DIR RESOURCES_BUILD_DIR
"""

import struct
import sys
import unittest
import xml.etree.ElementTree as ElementTree
import zlib
from pathlib import Path

import pefile

EXE, MAKER, SOURCE, BUILT = sys.argv[1], sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4])

RT_ICON, RT_RCDATA, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 10, 14, 16, 24

# Windows' own DLLs, the only ones the program may import: it is one file, with nothing beside.
SYSTEM_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "comctl32.dll", "advapi32.dll",
    "shell32.dll", "shcore.dll", "uxtheme.dll", "ole32.dll", "oleaut32.dll", "dwmapi.dll",
    "imm32.dll", "version.dll",
}

pe = pefile.PE(EXE)


def resources(kind):
    """The resources of one type, by name (a string) or number: (language, bytes) pairs."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for named in entry.directory.entries:
            key = str(named.name) if named.name is not None else named.id
            found[key] = [
                (lang.id, pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size))
                for lang in named.directory.entries
            ]
    return found


def only(kind, key):
    """The data of the one resource of a type under a key, in a single language."""
    versions = resources(kind).get(key)
    if not versions or len(versions) != 1:
        raise AssertionError(f"resource {key!r} of type {kind}: {versions!r}")
    return versions[0][1]


class Executable(unittest.TestCase):
    def test_is_a_64_bit_gui_program(self):
        self.assertEqual(pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"])
        # A GUI program: Windows opens no console window for it.
        self.assertEqual(pe.OPTIONAL_HEADER.Subsystem,
                         pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])

    def test_imports_only_windows_dlls(self):
        imported = {entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT}
        imported |= {entry.dll.decode().lower()
                     for entry in getattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])}
        self.assertIn("kernel32.dll", imported)
        for dll in imported:
            for runtime in ("libstdc++", "libgcc", "libwinpthread", "libjpeg"):
                self.assertFalse(dll.startswith(runtime), f"the program needs {dll} beside it")
        self.assertLessEqual(imported, SYSTEM_DLLS)


def section_names(image=pe):
    """The sections' names, long ones read from the COFF string table that "/offset" points into."""
    strings = image.FILE_HEADER.PointerToSymbolTable + 18 * image.FILE_HEADER.NumberOfSymbols
    names = {}
    for section in image.sections:
        name = section.Name.rstrip(b"\0").decode()
        if name.startswith("/"):
            start = strings + int(name[1:])
            name = image.__data__[start:image.__data__.find(b"\0", start)].decode()
        names[name] = section
    return names


class DebugInformation(unittest.TestCase):
    """The file that ships is stripped; its debug information is beside it, linked."""

    def test_the_file_holds_no_debug_information(self):
        self.assertEqual([name for name in section_names() if name.startswith(".debug")], [])

    def test_it_links_to_the_debug_file_beside_it(self):
        link = section_names()[".gnu_debuglink"].get_data()
        name = link[:link.index(b"\0")].decode()
        crc = struct.unpack_from("<I", link, (len(name) + 4) // 4 * 4)[0]
        debug = Path(EXE).with_name(name)
        self.assertEqual(name, Path(EXE).stem + ".debug")
        self.assertEqual(crc, zlib.crc32(debug.read_bytes()))
        # What a crash's addresses are read with: functions and lines.
        kept = section_names(pefile.PE(str(debug), fast_load=True))
        self.assertLessEqual({".debug_info", ".debug_line"}, set(kept))


class Icon(unittest.TestCase):
    def test_mainicon_has_six_images_in_three_sizes_and_two_depths(self):
        self.assertEqual(list(resources(RT_GROUP_ICON)), ["MAINICON"])
        group = only(RT_GROUP_ICON, "MAINICON")
        reserved, kind, count = struct.unpack_from("<HHH", group)
        self.assertEqual((reserved, kind, count), (0, 1, 6))
        icons = resources(RT_ICON)
        self.assertEqual(len(icons), 6, "no image beyond those of the group")
        seen = set()
        for i in range(count):
            width, height, colours, _, _, bits, size, image_id = struct.unpack_from(
                "<BBBBHHIH", group, 6 + 14 * i)
            image = only(RT_ICON, image_id)
            self.assertEqual(len(image), size)
            # Each image is a device-independent bitmap, twice as high for its mask.
            _, bmp_width, bmp_height, _, bmp_bits = struct.unpack_from("<IiiHH", image)
            self.assertEqual((bmp_width, bmp_height, bmp_bits), (width, 2 * height, bits))
            self.assertEqual(width, height)
            self.assertEqual(colours, {4: 16, 8: 0}.get(bits, -1), f"{bits} bits a pixel")
            seen.add((width, 2 ** bits))
        self.assertEqual(seen, {(side, colours) for side in (16, 32, 48) for colours in (16, 256)})


class VersionBlock(unittest.TestCase):
    def test_fixed_part(self):
        fixed = pe.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x0000_0000, 0x0005_0001))
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS),
                         (0x0000_0000, 0x0005_0001))
        self.assertEqual(fixed.FileFlagsMask, 0x3F)
        VS_FF_DEBUG, VS_FF_PRERELEASE, VS_FF_PRIVATEBUILD = 0x1, 0x2, 0x8
        self.assertEqual(fixed.FileFlags, VS_FF_DEBUG | VS_FF_PRERELEASE | VS_FF_PRIVATEBUILD)
        VOS__WINDOWS32, VFT_APP = 0x4, 0x1
        self.assertEqual(fixed.FileOS, VOS__WINDOWS32)
        self.assertEqual(fixed.FileType, VFT_APP)
        self.assertEqual(fixed.FileSubtype, 0)

    def test_one_russian_string_table_with_every_field(self):
        blocks = {info.Key: info for info in pe.FileInfo[0]}
        self.assertEqual(set(blocks), {b"StringFileInfo", b"VarFileInfo"})
        tables = blocks[b"StringFileInfo"].StringTable
        self.assertEqual([table.LangID for table in tables], [b"041904E3"])
        strings = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
        empty = ["FileDescription", "InternalName", "LegalCopyright", "LegalTrademarks",
                 "OriginalFilename", "ProductName", "Comments"]
        expected = {"CompanyName": MAKER, "FileVersion": "0.0.5.1", "ProductVersion": "00051"}
        expected |= {key: "" for key in empty}
        self.assertNotEqual(MAKER, "")
        self.assertEqual(strings, expected)

    def test_translation_is_russian_in_code_page_1251(self):
        blocks = {info.Key: info for info in pe.FileInfo[0]}
        self.assertEqual([var.entry for var in blocks[b"VarFileInfo"].Var],
                         [{b"Translation": "0x0419 0x04e3"}])


class Manifest(unittest.TestCase):
    NS = {
        "asm1": "urn:schemas-microsoft-com:asm.v1",
        "asm3": "urn:schemas-microsoft-com:asm.v3",
        "compat": "urn:schemas-microsoft-com:compatibility.v1",
        "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
        "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
    }

    @classmethod
    def setUpClass(cls):
        cls.root = ElementTree.fromstring(only(RT_MANIFEST, 1))

    def find(self, path):
        found = self.root.findall(path, self.NS)
        self.assertEqual(len(found), 1, path)
        return found[0]

    def test_runs_as_invoker(self):
        level = self.find("asm3:trustInfo/asm3:security/asm3:requestedPrivileges/"
                          "asm3:requestedExecutionLevel")
        self.assertEqual(level.get("level"), "asInvoker")

    def test_is_per_monitor_dpi_aware_v2_with_fallbacks(self):
        settings = "asm3:application/asm3:windowsSettings/"
        self.assertEqual(self.find(settings + "ws2016:dpiAwareness").text,
                         "PerMonitorV2,PerMonitor")
        self.assertEqual(self.find(settings + "ws2005:dpiAware").text, "true/pm")

    def test_uses_common_controls_6(self):
        identity = self.find("asm1:dependency/asm1:dependentAssembly/asm1:assemblyIdentity")
        self.assertEqual(identity.get("name"), "Microsoft.Windows.Common-Controls")
        self.assertEqual(identity.get("version"), "6.0.0.0")
        self.assertEqual(identity.get("publicKeyToken"), "6595b64144ccf1df")

    def test_supports_windows_10_and_11(self):
        system = self.find("compat:compatibility/compat:application/compat:supportedOS")
        self.assertEqual(system.get("Id"), "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")


class BuiltInFiles(unittest.TestCase):
    FILES = {
        "layouts/TMainW.json": SOURCE / "layouts/TMainW.json",
        "layouts/TAboutBox.json": BUILT / "layouts/TAboutBox.json",
        "layouts/TBreakdownW.json": SOURCE / "layouts/TBreakdownW.json",
        "layouts/TExerciseW.json": SOURCE / "layouts/TExerciseW.json",
        "pictures/about.jpg": SOURCE / "pictures/about.jpg",
    }

    def test_each_file_is_stored_whole_under_its_key(self):
        # Resource names are kept in capitals; FindResourceW capitalises the key it is given.
        stored = resources(RT_RCDATA)
        self.assertEqual(set(stored), {key.upper() for key in self.FILES})
        for key, path in self.FILES.items():
            with self.subTest(key=key):
                self.assertEqual(only(RT_RCDATA, key.upper()), path.read_bytes())

    def test_the_about_layout_is_the_configured_one(self):
        about = only(RT_RCDATA, "LAYOUTS/TABOUTBOX.JSON").decode()
        self.assertIn('"class": "TAboutBox"', about)
        self.assertNotIn("@ZORVIK_", about)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
