"""A reader of the library's archive byte layout for the independent checks:
little-endian numbers, counted texts, and object records that name their
class once and refer back to it by index afterwards. Written from the
layout, not from the library's code."""
import struct


class Reader:
    def __init__(self, data, name):
        self.data, self.pos, self.name = data, 0, name
        self.classes, self.index = {}, 1

    def fail(self, what):
        raise ValueError("%s at %d: %s" % (self.name, self.pos, what))

    def take(self, n):
        if self.pos + n > len(self.data):
            self.fail("ends inside a field")
        b = self.data[self.pos:self.pos + n]
        self.pos += n
        return b

    def u8(self):
        return self.take(1)[0]

    def u16(self):
        return struct.unpack("<H", self.take(2))[0]

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def u32(self):
        return struct.unpack("<I", self.take(4))[0]

    def f32(self):
        return struct.unpack("<f", self.take(4))[0]

    def f64(self):
        return struct.unpack("<d", self.take(8))[0]

    def rect(self):
        return tuple(self.i32() for _ in range(4))

    def point(self):
        return (self.f64(), self.f64())

    # A date: its status, then the day count.
    def date(self):
        return (self.i32(), self.f64())

    # One length byte; 0xFF announces a 16-bit length, 0xFFFF a 32-bit one.
    def text(self):
        n = self.u8()
        if n == 0xFF:
            n = self.u16()
            if n == 0xFFFF:
                n = self.u32()
        return self.take(n).decode("latin-1")

    # An object record's head: None for the null tag, else the class name
    # (new classes take one index, every new object one more).
    def object_class(self):
        tag = self.u16()
        if tag == 0:
            return None
        if tag == 0xFFFF:
            self.u16()  # schema
            name = self.take(self.u16()).decode("latin-1")
            self.classes[self.index] = name
            self.index += 1
        elif tag & 0x8000:
            name = self.classes.get(tag & 0x7FFF)
            if name is None:
                self.fail("unknown class index %d" % (tag & 0x7FFF))
        else:
            self.fail("a reference to object %d where a new one belongs" % tag)
        self.index += 1
        return name

    # Nothing may follow the last field.
    def end(self):
        if self.pos != len(self.data):
            self.fail("%d bytes after the last field" % (len(self.data) - self.pos))

    done = end


def expect(got, want, what, errors):
    if got != want:
        errors.append("%s: %r, expected %r" % (what, got, want))
