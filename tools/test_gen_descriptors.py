#!/usr/bin/env python3
"""Checks of the descriptor generator: the table faults it refuses and the
XML it writes for a small table."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_descriptors as gen  # noqa: E402


def parse(text):
    with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as f:
        f.write(text)
        path = f.name
    try:
        return gen.parse_table(path)
    finally:
        os.unlink(path)


class RefusedTables(unittest.TestCase):
    CASES = [
        ('odd indent', '== R\nA\n   B: u8\n'),
        ('indented too far', '== R\nA\n    B: u8\n'),
        ('node before a root', 'A: u8\n'),
        ('unknown type', '== R\nA\n  B: u9\n'),
        ('child of a parameter', '== R\nA: u8\n  B: u8\n'),
        ('name twice', '== R\nA\n  B: u8\n  B: u8\n'),
        ('name of 24 characters', '== R\nA\n  ABCDEFGHIJKLMNOPQRSTUVWX: u8\n'),
        ('empty collection', '== R\nA\n'),
        ('fifth collection level', '== R\nA\n  B\n    C\n      D\n        E\n          F: u8\n'),
        ('text without maximum', '== R\nA\n  B: str def="x"\n'),
        ('text default too long', '== R\nA\n  B: str max=2 def="abc"\n'),
        ('default outside the range', '== R\nA\n  B: u8 0..1 def=2\n'),
        ('default outside the type', '== R\nA\n  B: s8 def=200\n'),
        ('minimum above maximum', '== R\nA\n  B: s16 5..1\n'),
        ('negative step', '== R\nA\n  B: s16 -5..5 step=-1\n'),
        ('unit of four characters', '== R\nA\n  B: u8 unit=abcd\n'),
        ('unknown macro', '== R\nA\n  << NONE\n'),
        ('unknown attribute', '== R\nA\n  B: u8 colour=1\n'),
        ('array size 0', '== R\nA*0\n  B: u8\n'),
    ]

    def test_every_case_is_refused(self):
        for name, text in self.CASES:
            with self.subTest(name):
                with self.assertRaises(gen.TableError):
                    parse(text)


class WrittenXml(unittest.TestCase):
    def test_sizes_attributes_and_macros(self):
        roots = parse(
            '@macro ON\nOn: u8 0..1 def=1 kind=31\n@end\n'
            '== Mix\n'
            'Ch*4\n'
            '  << ON\n'
            '  Name: str max=8 def="a<b"\n'
            '  Level*2: s16 -32768..1000 def=-100 step=5 unit=dB scale=100 kind=27\n'
            '  Ratio: float -1.5..2.5 def=0.5\n'
            '  Eq\n'
            '    << ON\n')
        self.assertEqual(len(roots), 1)
        xml = gen.render(roots[0])
        # 2 collections and the top one; 5 parameters; "a<b" and "dB".
        self.assertIn('<function name="Mix" version="%s" collections="3" parameters="5" datasize="0" '
                      'stringsize="12">' % gen.VERSION, xml)
        self.assertIn('<collection name="Ch" arraysize="4">', xml)
        self.assertIn('<parameter name="Name" type="string"><maximum>8</maximum><default>a&lt;b</default>'
                      '</parameter>', xml)
        self.assertIn('<parameter name="Level" type="int16_t" arraysize="2"><minimum>-32768</minimum>'
                      '<maximum>1000</maximum><default>-100</default><step>5</step><unit>dB</unit>'
                      '<scaling>100</scaling><kind>27</kind></parameter>', xml)
        self.assertIn('<minimum>-1.5</minimum><maximum>2.5</maximum><default>0.5</default>', xml)
        self.assertEqual(xml.count('<parameter name="On" type="uint8_t">'), 2)


if __name__ == '__main__':
    unittest.main()
