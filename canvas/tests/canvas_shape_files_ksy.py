# A reader of canvas_shape_files.ksy for the Kaitai runtime, written by hand
# in the form the runtime expects (no Kaitai compiler is installed here):
# keep it field for field in step with the description.

import kaitaistruct
from kaitaistruct import KaitaiStruct, KaitaiStream, BytesIO


if getattr(kaitaistruct, 'API_VERSION', (0, 9)) < (0, 9):
    raise Exception("Incompatible Kaitai Struct Python API: 0.9 or later is required, but you have %s" % (kaitaistruct.__version__))

class CanvasShapeFiles(KaitaiStruct):
    """The two shape-set layouts the canvas writes and reads: the composite-shape
    file and the screen file with its version-gated page fields. Object records
    are archive records: 0xFFFF, schema, class name for the first object of a
    class, 0x8000 plus the class index after that, 0 for none. The records
    inside (drawing shapes, form properties, the default style) are described
    as far as the canvas tests store them: shapes without properties or item
    data, an empty shared property block. Parse with ShapeSetFile or
    ScreenFile; the top level holds nothing.
    Python reader: canvas_shape_files_ksy.py, written from this description
    for the Kaitai runtime.
    """
    def __init__(self, _io, _parent=None, _root=None):
        self._io = _io
        self._parent = _parent
        self._root = _root if _root else self
        self._read()

    def _read(self):
        pass

    class ShapeSetFile(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.marker = self._io.read_s4le()
            if self.marker == 0:
                self.header_strings = []
                for i in range(4):
                    self.header_strings.append(CanvasShapeFiles.Astr(self._io, self, self._root))


            self.shared_properties = CanvasShapeFiles.PropertyBlock(self._io, self, self._root)
            self.shapes = CanvasShapeFiles.ShapeList(self._io, self, self._root)


    class Point(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.x = self._io.read_f8le()
            self.y = self._io.read_f8le()


    class Astr(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.len1 = self._io.read_u1()
            if self.len1 == 255:
                self.len2 = self._io.read_u2le()

            if  ((self.len1 == 255) and (self.len2 == 65535)) :
                self.len4 = self._io.read_u4le()

            self.value = (self._io.read_bytes((self.len1 if self.len1 != 255 else (self.len2 if self.len2 != 65535 else self.len4)))).decode(u"ISO-8859-1")


    class Rect(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.left = self._io.read_s4le()
            self.top = self._io.read_s4le()
            self.right = self._io.read_s4le()
            self.bottom = self._io.read_s4le()


    class ShapeRecord(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.cls = CanvasShapeFiles.ClassTag(self._io, self, self._root)
            self.body = CanvasShapeFiles.DrawingShape(self._io, self, self._root)


    class ClassTag(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.tag = self._io.read_u2le()
            if self.tag == 65535:
                self.schema = self._io.read_u2le()

            if self.tag == 65535:
                self.name_len = self._io.read_u2le()

            if self.tag == 65535:
                self.name = (self._io.read_bytes(self.name_len)).decode(u"ISO-8859-1")


        @property
        def is_null(self):
            if hasattr(self, '_m_is_null'):
                return self._m_is_null

            self._m_is_null = self.tag == 0
            return getattr(self, '_m_is_null', None)

        @property
        def is_new_class(self):
            if hasattr(self, '_m_is_new_class'):
                return self._m_is_new_class

            self._m_is_new_class = self.tag == 65535
            return getattr(self, '_m_is_new_class', None)

        @property
        def class_index(self):
            if hasattr(self, '_m_class_index'):
                return self._m_class_index

            self._m_class_index = (self.tag & 32767)
            return getattr(self, '_m_class_index', None)


    class ExtraValue(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.name = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.prop_id = self._io.read_s4le()
            self.tag = self._io.read_s4le()
            _on = self.tag
            if _on == 0:
                self.value = self._io.read_s4le()
            elif _on == 4:
                self.value = self._io.read_f8le()
            elif _on == 7:
                self.value = self._io.read_u4le()
            elif _on == 1:
                self.value = CanvasShapeFiles.Astr(self._io, self, self._root)
            elif _on == 5:
                self.value = self._io.read_u4le()
            elif _on == 2:
                self.value = self._io.read_s4le()


    class DrawingShape(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.version = self._io.read_s4le()
            if not self.version == 61:
                raise kaitaistruct.ValidationNotEqualError(61, self.version, self._io, u"/types/drawing_shape/seq/0")
            self.shape_id = self._io.read_s4le()
            self.tab_order = self._io.read_s4le()
            self.property_count = self._io.read_u4le()
            if not self.property_count == 0:
                raise kaitaistruct.ValidationNotEqualError(0, self.property_count, self._io, u"/types/drawing_shape/seq/3")
            self.matrix_cls = CanvasShapeFiles.ClassTag(self._io, self, self._root)
            if not (self.matrix_cls.is_null):
                self.matrix = []
                for i in range(6):
                    self.matrix.append(self._io.read_f8le())


            self.item_data_cls = CanvasShapeFiles.ClassTag(self._io, self, self._root)
            self.point_count = self._io.read_u4le()
            self.points = []
            for i in range(self.point_count):
                self.points.append(CanvasShapeFiles.Point(self._io, self, self._root))

            self.link_value = self._io.read_s4le()
            self.first_value = self._io.read_s4le()
            self.centre = CanvasShapeFiles.Point(self._io, self, self._root)
            self.user_point_count = self._io.read_u4le()
            self.user_points = []
            for i in range(self.user_point_count):
                self.user_points.append(CanvasShapeFiles.Point(self._io, self, self._root))

            self.object_name = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.key = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.condition = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.caption = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.snap = CanvasShapeFiles.Rect(self._io, self, self._root)
            self.extra_count = self._io.read_u4le()
            self.extras = []
            for i in range(self.extra_count):
                self.extras.append(CanvasShapeFiles.ExtraValue(self._io, self, self._root))



    class FormPropertiesRecord(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.cls = CanvasShapeFiles.ClassTag(self._io, self, self._root)
            self.prop_id = self._io.read_s4le()
            self.version = self._io.read_s4le()
            if not self.version == 7:
                raise kaitaistruct.ValidationNotEqualError(7, self.version, self._io, u"/types/form_properties_record/seq/2")
            self.name = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.object_name = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.caption = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.form_type = self._io.read_u4le()
            self.design_mode = self._io.read_s4le()
            self.lock_mode = self._io.read_s4le()
            self.back_color = self._io.read_u4le()
            self.page_back_color = self._io.read_u4le()
            self.face_name = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.point_size = self._io.read_s4le()
            self.font_color = self._io.read_u4le()
            self.font_height = self._io.read_s4le()
            self.font_weight = self._io.read_s4le()
            self.italic = self._io.read_s4le()
            self.underline = self._io.read_s4le()
            self.strikeout = self._io.read_s4le()
            self.grid_x = self._io.read_f8le()
            self.grid_y = self._io.read_f8le()
            self.grid_color = self._io.read_u4le()
            self.margin = []
            for i in range(4):
                self.margin.append(self._io.read_s4le())

            self.show_grid = self._io.read_s4le()
            self.with_margin = self._io.read_s4le()
            self.window_flags = []
            for i in range(7):
                self.window_flags.append(self._io.read_s4le())

            self.brush_type = self._io.read_s4le()
            self.pattern_color = self._io.read_u4le()
            self.allow_hole = self._io.read_s4le()
            self.snap_to_grid = self._io.read_s4le()
            self.grid_line_type = self._io.read_s4le()
            self.print_scale_x = self._io.read_f4le()
            self.print_scale_y = self._io.read_f4le()


    class PropertyBlock(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.count = self._io.read_s4le()
            if not self.count == 0:
                raise kaitaistruct.ValidationNotEqualError(0, self.count, self._io, u"/types/property_block/seq/0")


    class DefaultStyle(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.item_caption = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.font_color = self._io.read_u4le()
            self.face_name = CanvasShapeFiles.Astr(self._io, self, self._root)
            self.point_size = self._io.read_s4le()
            self.weight = self._io.read_s4le()
            self.italic = self._io.read_s4le()
            self.fill_color = self._io.read_u4le()
            self.line_width = self._io.read_s4le()
            self.line_color = self._io.read_u4le()
            self.brush_type = self._io.read_s4le()
            self.pattern_color = self._io.read_u4le()
            self.shadow_color = self._io.read_u4le()
            self.shadow = self._io.read_s4le()
            self.canvas_color = self._io.read_u4le()
            self.line_shape_color = self._io.read_u4le()
            self.line_shape_width = self._io.read_s4le()
            self.start_arrow = self._io.read_s4le()
            self.end_arrow = self._io.read_s4le()


    class ShapeList(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.count = self._io.read_s4le()
            self.records = []
            for i in range(self.count):
                self.records.append(CanvasShapeFiles.ShapeRecord(self._io, self, self._root))



    class ScreenFile(KaitaiStruct):
        def __init__(self, _io, _parent=None, _root=None):
            self._io = _io
            self._parent = _parent
            self._root = _root if _root else self
            self._read()

        def _read(self):
            self.version = self._io.read_s4le()
            self.ruler_flag = self._io.read_s4le()
            self.shared_properties = CanvasShapeFiles.PropertyBlock(self._io, self, self._root)
            if self.version >= 3:
                self.model_property_count = self._io.read_s4le()

            if self.version >= 3:
                self.model_properties = []
                for i in range(self.model_property_count):
                    self.model_properties.append(CanvasShapeFiles.FormPropertiesRecord(self._io, self, self._root))


            self.shapes = CanvasShapeFiles.ShapeList(self._io, self, self._root)
            self.page = CanvasShapeFiles.Rect(self._io, self, self._root)
            self.page_width_with_pages = self._io.read_s4le()
            self.page_height_with_pages = self._io.read_s4le()
            self.lock_with_pages = self._io.read_s4le()
            self.border_shown = self._io.read_s4le()
            self.drag_limit = CanvasShapeFiles.Rect(self._io, self, self._root)
            if self.version < 3:
                self.legacy_form = []
                for i in range(7):
                    self.legacy_form.append(self._io.read_s4le())


            if self.version >= 2:
                self.page_x = self._io.read_f8le()

            if self.version >= 2:
                self.page_y = self._io.read_f8le()

            if self.version >= 13:
                self.drag_disabled = self._io.read_s4le()

            if self.version >= 17:
                self.setting_a = self._io.read_s4le()

            if self.version >= 19:
                self.setting_b = self._io.read_s4le()

            if self.version >= 18:
                self.default_style = CanvasShapeFiles.DefaultStyle(self._io, self, self._root)




