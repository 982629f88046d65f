-- Quits from its third update; the run must end there, well before --frames,
-- with the beat running alongside the updates.
Main = {updates = 0, beats = 0}
function Main.Start()
  Debug.Log("Main: started")
  UpdateBeat:Add(function() Main.beats = Main.beats + 1 end)
end
function Main.Update()
  Main.updates = Main.updates + 1
  if Main.updates == 3 then
    Debug.Log("Main: quitting after " .. Main.updates .. " updates, " .. Main.beats .. " beats")
    Application.Quit()
  elseif Main.updates > 3 then
    Debug.Log("Main: still running")
  end
end
