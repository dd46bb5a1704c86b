meta:
  id: canvas_shape_files
  title: Composite-shape files (.sid) and screen files (.vxg) of the canvas
  endian: le
  encoding: ISO-8859-1
doc: |
  The two shape-set layouts the canvas writes and reads: the composite-shape
  file and the screen file with its version-gated page fields. Object records
  are archive records: 0xFFFF, schema, class name for the first object of a
  class, 0x8000 plus the class index after that, 0 for none. The records
  inside (drawing shapes, form properties, the default style) are described
  as far as the canvas tests store them: shapes without properties or item
  data, an empty shared property block. Parse with ShapeSetFile or
  ScreenFile; the top level holds nothing.
  Python reader: canvas_shape_files_ksy.py, written from this description
  for the Kaitai runtime.
types:
  shape_set_file:
    seq:
      - id: marker
        type: s4
      - id: header_strings
        type: astr
        repeat: expr
        repeat-expr: 4
        if: marker == 0
      - id: shared_properties
        type: property_block
      - id: shapes
        type: shape_list
  screen_file:
    seq:
      - id: version
        type: s4
      - id: ruler_flag
        type: s4
      - id: shared_properties
        type: property_block
      - id: model_property_count
        type: s4
        if: version >= 3
      - id: model_properties
        type: form_properties_record
        repeat: expr
        repeat-expr: model_property_count
        if: version >= 3
      - id: shapes
        type: shape_list
      - id: page
        type: rect
      - id: page_width_with_pages
        type: s4
      - id: page_height_with_pages
        type: s4
      - id: lock_with_pages
        type: s4
      - id: border_shown
        type: s4
      - id: drag_limit
        type: rect
      - id: legacy_form
        type: s4
        repeat: expr
        repeat-expr: 7
        if: version < 3
      - id: page_x
        type: f8
        if: version >= 2
      - id: page_y
        type: f8
        if: version >= 2
      - id: drag_disabled
        type: s4
        if: version >= 13
      - id: setting_a
        type: s4
        if: version >= 17
      - id: setting_b
        type: s4
        if: version >= 19
      - id: default_style
        type: default_style
        if: version >= 18
  astr:
    seq:
      - id: len1
        type: u1
      - id: len2
        type: u2
        if: len1 == 0xff
      - id: len4
        type: u4
        if: len1 == 0xff and len2 == 0xffff
      - id: value
        type: str
        size: 'len1 != 0xff ? len1 : (len2 != 0xffff ? len2 : len4)'
  rect:
    seq:
      - id: left
        type: s4
      - id: top
        type: s4
      - id: right
        type: s4
      - id: bottom
        type: s4
  point:
    seq:
      - id: x
        type: f8
      - id: y
        type: f8
  class_tag:
    seq:
      - id: tag
        type: u2
      - id: schema
        type: u2
        if: tag == 0xffff
      - id: name_len
        type: u2
        if: tag == 0xffff
      - id: name
        type: str
        size: name_len
        if: tag == 0xffff
    instances:
      is_null:
        value: tag == 0
      is_new_class:
        value: tag == 0xffff
      class_index:
        value: tag & 0x7fff
  property_block:
    seq:
      - id: count
        type: s4
        valid: 0
  shape_list:
    seq:
      - id: count
        type: s4
      - id: records
        type: shape_record
        repeat: expr
        repeat-expr: count
  shape_record:
    seq:
      - id: cls
        type: class_tag
      - id: body
        type: drawing_shape
  drawing_shape:
    seq:
      - id: version
        type: s4
        valid: 61
      - id: shape_id
        type: s4
      - id: tab_order
        type: s4
      - id: property_count
        type: u4
        valid: 0
      - id: matrix_cls
        type: class_tag
      - id: matrix
        type: f8
        repeat: expr
        repeat-expr: 6
        if: not matrix_cls.is_null
      - id: item_data_cls
        type: class_tag
      - id: point_count
        type: u4
      - id: points
        type: point
        repeat: expr
        repeat-expr: point_count
      - id: link_value
        type: s4
      - id: first_value
        type: s4
      - id: centre
        type: point
      - id: user_point_count
        type: u4
      - id: user_points
        type: point
        repeat: expr
        repeat-expr: user_point_count
      - id: object_name
        type: astr
      - id: key
        type: astr
      - id: condition
        type: astr
      - id: caption
        type: astr
      - id: snap
        type: rect
      - id: extra_count
        type: u4
      - id: extras
        type: extra_value
        repeat: expr
        repeat-expr: extra_count
  extra_value:
    seq:
      - id: name
        type: astr
      - id: prop_id
        type: s4
      - id: tag
        type: s4
      - id: value
        type:
          switch-on: tag
          cases:
            0: s4
            1: astr
            2: s4
            4: f8
            5: u4
            7: u4
  form_properties_record:
    seq:
      - id: cls
        type: class_tag
      - id: prop_id
        type: s4
      - id: version
        type: s4
        valid: 7
      - id: name
        type: astr
      - id: object_name
        type: astr
      - id: caption
        type: astr
      - id: form_type
        type: u4
      - id: design_mode
        type: s4
      - id: lock_mode
        type: s4
      - id: back_color
        type: u4
      - id: page_back_color
        type: u4
      - id: face_name
        type: astr
      - id: point_size
        type: s4
      - id: font_color
        type: u4
      - id: font_height
        type: s4
      - id: font_weight
        type: s4
      - id: italic
        type: s4
      - id: underline
        type: s4
      - id: strikeout
        type: s4
      - id: grid_x
        type: f8
      - id: grid_y
        type: f8
      - id: grid_color
        type: u4
      - id: margin
        type: s4
        repeat: expr
        repeat-expr: 4
      - id: show_grid
        type: s4
      - id: with_margin
        type: s4
      - id: window_flags
        type: s4
        repeat: expr
        repeat-expr: 7
      - id: brush_type
        type: s4
      - id: pattern_color
        type: u4
      - id: allow_hole
        type: s4
      - id: snap_to_grid
        type: s4
      - id: grid_line_type
        type: s4
      - id: print_scale_x
        type: f4
      - id: print_scale_y
        type: f4
  default_style:
    seq:
      - id: item_caption
        type: astr
      - id: font_color
        type: u4
      - id: face_name
        type: astr
      - id: point_size
        type: s4
      - id: weight
        type: s4
      - id: italic
        type: s4
      - id: fill_color
        type: u4
      - id: line_width
        type: s4
      - id: line_color
        type: u4
      - id: brush_type
        type: s4
      - id: pattern_color
        type: u4
      - id: shadow_color
        type: u4
      - id: shadow
        type: s4
      - id: canvas_color
        type: u4
      - id: line_shape_color
        type: u4
      - id: line_shape_width
        type: s4
      - id: start_arrow
        type: s4
      - id: end_arrow
        type: s4
