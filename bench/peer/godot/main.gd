# N sprites, each moving and scaling on its own looping tween; prints the mean frame
# time over the timed frames, then quits. Run with: godot3-server --path . --fixed-fps 60 -- N
extends Node2D

const WARMUP = 60
const TIMED = 1800

var frame = 0
var started_us = 0

func _ready():
	var n = 2000
	for a in OS.get_cmdline_args():
		if a.is_valid_integer():
			n = int(a)
	var img = Image.new()
	img.create(16, 16, false, Image.FORMAT_RGBA8)
	img.fill(Color(1, 0.5, 0.2, 1))
	var tex = ImageTexture.new()
	tex.create_from_image(img)
	for i in range(n):
		var s = Sprite.new()
		s.texture = tex
		var from = Vector2((i * 37) % 1080, (i * 53) % 1920)
		s.position = from
		add_child(s)
		var t = Tween.new()
		t.repeat = true
		add_child(t)
		t.interpolate_property(s, "position", from, from + Vector2(100, 50), 2.0, Tween.TRANS_QUAD, Tween.EASE_OUT)
		t.interpolate_property(s, "scale", Vector2(1, 1), Vector2(1.5, 1.5), 2.0, Tween.TRANS_QUAD, Tween.EASE_OUT)
		t.start()

func _process(_delta):
	frame += 1
	if frame == WARMUP:
		started_us = OS.get_ticks_usec()
	elif frame == WARMUP + TIMED:
		var per_frame = float(OS.get_ticks_usec() - started_us) / TIMED
		print("godot_us=%.1f" % per_frame)
		get_tree().quit()
