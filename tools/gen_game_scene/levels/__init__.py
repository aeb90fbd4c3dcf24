# One module per level from the garden on; see gen_game_scene.py for what each module gives.
